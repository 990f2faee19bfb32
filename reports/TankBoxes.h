#pragma once
// The contents of the dosing-package report's value boxes. The report speaks US
// units whatever the design's unit system: a metric design's head, flow and
// drain-back volume are converted.
#include "reports/ReportInputs.h"
#include "reports/ValueBox.h"

namespace reports {

BoxContent PackageBox(const TankState& t);
BoxContent FlowsBox(const TankState& t);
BoxContent FloatsBox(const TankState& t);
BoxContent TimerBox(const TankState& t);
BoxContent TankVolumesBox(const TankState& t);

} // namespace reports
