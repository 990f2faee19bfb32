#pragma once
// The contents of the design report's five value boxes (the exported chart picture
// shows the same ones): rows chosen by the system type and the distributing valve,
// units by the unit system.
#include "reports/ValueBox.h"

class SystemType;

namespace reports {

struct DesignMode {
    const SystemType& sys;
    int32_t metricFlag = 0; // 0 US customary, anything else metric
    bool pressurized = true;
    bool Metric() const { return metricFlag != 0; }
    bool HasValve() const;
};

BoxContent ParametersBox(const DesignMode& mode);
BoxContent CalculationsBox(const DesignMode& mode);
BoxContent FrictionBox(const DesignMode& mode);
BoxContent VolumesBox(const DesignMode& mode);
BoxContent PumpSizeBox(const DesignMode& mode);

} // namespace reports
