#pragma once
// Pump-curve smoothing and the operating point where a pump curve meets the
// system curve. A curve is rows of (flow, head). Pump data are in tenths of gpm
// and ft in both unit systems; the system curve is in the project's units.
#include "core/ChartRecords.h"

#include <cstdint>
#include <optional>

namespace Hydraulics {

// Keeps every point and inserts three between each pair, at a quarter, half and
// three quarters of the segment's flow span, with Catmull-Rom heads. n is not
// read (callers pass 3). Fewer than two points give the single point (0, 0).
CurveRows CurveSmooth(const CurveRows& data, int32_t n);

// Cubic Hermite head at t (0 to 1) between y1 and y2 with Catmull-Rom tangents.
float Calc_CurveSmooth(float y0, float y1, float y2, float y3, float t);

// Where segment (x1,y1)-(x2,y2) meets segment (x3,y3)-(x4,y4): the point on the
// first segment, (0, 0) when they do not meet, no point when they are parallel.
std::optional<CurvePtType> Calc_LineIntersection(float x1, float y1, float x2, float y2,
                                                 float x3, float y3, float x4, float y4);

// The operating point in the project's units: the first crossing of the smoothed
// pump curve (tenths of US units) with the system curve, walking the system
// curve's segments from its lowest row; (0, 0) when they do not cross. A
// crossing at flow 0 or head 0 does not count.
CurvePtType FindIntersection(const CurveRows& pump, const CurveRows& system);
// The same with the unit system given (0 US, else metric) instead of Globals::MetricFlag.
CurvePtType FindIntersection(const CurveRows& pump, const CurveRows& system, int32_t metricFlag);

} // namespace Hydraulics
