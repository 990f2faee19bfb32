#pragma once
// Where the shown pumps meet the system curve, without drawing anything: the
// package summary, the timer and the reports need the operating flow whether or
// not the Chart tab has been drawn.
#include "core/ChartRecords.h"

#include <QString>
#include <optional>
#include <vector>

namespace chart {

// Where a catalogue pump's curve (smoothed as the chart draws it) meets systemCurve,
// in the project's units; nothing when the catalogue lacks the pump or the curves
// do not meet. metricFlag: 0 US chart units, else metric.
std::optional<CurvePtType> PumpOperatingPoint(const QString& pumpName, const CurveRows& systemCurve,
                                              const std::vector<ChartDataType>& charts, int32_t metricFlag);

// The operating flow that drawing the pumps of curveList would leave: the last
// listed pump's, in the project's flow unit; -1 when that pump has no operating
// point or no pump is listed.
float ActualPumpFlow(const QString& curveList, const CurveRows& systemCurve,
                     const std::vector<ChartDataType>& charts, int32_t metricFlag);

} // namespace chart
