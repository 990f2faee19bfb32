#pragma once
// Sample designs shared by the tests and the benchmarks, in US units.
#include "core/SystemType.h"

namespace samples {

// Six 32 ft laterals with 1/8 in orifices every 4 ft at 5 ft of residual head,
// fed through 150 ft of 1-1/2 in line and 15 ft of lift: about 22 gpm.
inline SystemType SixLaterals()
{
    SystemType s;
    s.LateralLength = 32;
    s.OrificeSpacing = 4;
    s.OrificeSize = 0.125f;
    s.OrificeSizeStr = QStringLiteral("1/8");
    s.ResidualHead = 5;
    s.LateralsPerCell = 6;
    s.LateralPC = s.ManifoldPC = s.TransPCPreV = s.TransPCPostV = "40";
    s.LateralSize = "1.25";
    s.ManifoldSize = "2.00";
    s.TransSizePreV = s.TransSizePostV = "1.50";
    s.ManifoldLength = 12;
    s.TransLengthPreV = 150;
    s.TransLengthPostV = 0;
    s.ValveModel = "None";
    s.DischSize = "1.50";
    s.Flowmeter = "None";
    s.ManifoldLift = 15;
    s.Addon = 1;
    return s;
}

// 56 ft laterals with 15 orifices of 1/8 in every 4 ft, 24 laterals behind a
// four-zone valve, manifold, transport lines and fittings.
inline SystemType FourZoneValve()
{
    SystemType s = SixLaterals();
    s.LateralLength = 56;
    s.LateralsPerCell = 24;
    s.ManifoldLength = 20;
    s.TransSizePreV = s.TransSizePostV = "2.00";
    s.TransLengthPreV = 100;
    s.TransLengthPostV = 40;
    s.ValveModel = "KA04";
    s.Flowmeter = "0.75";
    s.ManifoldLift = 10;
    return s;
}

// 30 gpm lifted 20 ft through 200 ft of 2 in line.
inline SystemType NonPressurized()
{
    SystemType s;
    s.DesignFlow = 30;
    s.DischargeLift = 20;
    s.Addon = 2;
    s.TransPCPreV = s.TransPCPostV = "40";
    s.TransSizePreV = s.TransSizePostV = "2.00";
    s.TransLengthPreV = 200;
    s.ValveModel = "None";
    s.DischSize = "2.00";
    s.Flowmeter = "None";
    return s;
}

} // namespace samples
