#pragma once
// What a report reads of the main window and the design at the moment it runs.
// The window fills it; the reports read it and change nothing.
#include "core/ChartRecords.h"
#include "core/SystemType.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

class QImage;

namespace reports {

struct ChartState {
    QString curveList;             // the pumps shown, comma-separated, in chart order
    int32_t metricFlag = 0;
    CurveRows systemCurve;         // computed for the current design
    int32_t opPointLoc = 0;
    const std::vector<ChartDataType>* charts = nullptr; // the pump catalogue
};

struct DesignState {
    SystemType sys;
    bool pressurized = true;
    ChartState chart;
};

struct TankState {
    SystemType sys;
    int32_t metricFlag = 0;
    bool pressurized = true;
    QStringList floatFunctions; // one label per float of the assembly, in its order
    QString packageName;        // the package model code the Tank Volumes tab shows
    QString dosesPerDay;        // the chosen timed doses per day
    QString timerOn;            // minutes per dose, or "---"
    QString timerOff;           // hours between doses, or "---"
    std::shared_ptr<const QImage> tankPicture; // the tank cut-away, freshly drawn
};

} // namespace reports
