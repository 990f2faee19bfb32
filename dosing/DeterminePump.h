#pragma once
// The pump proposed for a design: one of four models chosen by the zone flow.
#include <QString>
#include <cstdint>

class SystemType;

namespace Dosing {

// Model for a flow in the project's units (gpm, or L/s when metricFlag is not 0;
// the limits are gallons per minute, so a metric flow is converted first).
QString ProposedPump(float flow, int32_t metricFlag);

// The proposal for sys.ActualFlowRate. Failures go to the error report and answer "".
QString DK_DeterminePump(const SystemType& sys, int32_t metricFlag);
// The same for Globals::SysVal in the unit system of Globals::MetricFlag.
QString DK_DeterminePump();

} // namespace Dosing
