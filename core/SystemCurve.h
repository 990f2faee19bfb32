#pragma once
// The system curve: the head the design's piping asks of the pump at 27 flows,
// row 10 being the design point. Flows and heads are in the project's units.
#include "core/CalcHost.h"
#include "core/ChartRecords.h"

#include <array>
#include <cstdint>

class SystemType;

namespace Hydraulics {

constexpr int32_t SystemCurveRows = 27;
// Row of the design point (multiplier 1.0).
constexpr int32_t SystemCurveOpPoint = 10;
// Each row scales the design point: the residual head (pressurized) or the design flow.
constexpr std::array<float, SystemCurveRows> SystemCurveMultipliers{
    0.f, 0.03f, 0.0625f, 0.125f, 0.25f, 0.3f, 0.5f, 0.6f, 0.75f, 0.9f, 1.0f, 1.25f, 1.5f, 1.75f,
    2.f, 2.5f, 3.f, 3.5f, 4.f, 5.f, 6.f, 7.f, 8.f, 10.f, 12.f, 14.f, 16.f};

// Computes the curve of sys from the results of its last design-point
// calculation. out is replaced whole by 27 rows only once all are computed;
// opPointLoc is set to 10. Failures go to the error report and leave out as it was.
void CalcSystemCurve(const SystemType& sys, float hw, bool pressurized, CurveRows& out,
                     int32_t& opPointLoc);
void CalcSystemCurve(const SystemType& sys, const CalcHost& host, CurveRows& out,
                     int32_t& opPointLoc);

} // namespace Hydraulics
