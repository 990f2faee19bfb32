/*
 * Finds where a pump's curve crosses the system curve: it looks up the curve, smooths it and
 * intersects it with the system curve. ActualPumpFlow applies this to the last listed pump only.
 * Nothing is drawn or stored.
 */
#include "chart/OperatingPoint.h"

#include "chart/PumpList.h"
#include "core/CurveMath.h"

namespace chart {

std::optional<CurvePtType> PumpOperatingPoint(const QString& pumpName, const CurveRows& systemCurve,
                                              const std::vector<ChartDataType>& charts, int32_t metricFlag)
{
    const auto ref = FindCurve(pumpName, charts);
    if (!ref) return std::nullopt;
    const PumpDataType& pump = charts[size_t(ref->chart)].Curve[size_t(ref->curve)];
    const CurvePtType p =
        Hydraulics::FindIntersection(Hydraulics::CurveSmooth(pump.Data, 3), systemCurve, metricFlag);
    // The search answers the origin when it finds no crossing.
    if (p.X == 0 || p.Y == 0) return std::nullopt;
    return p;
}

float ActualPumpFlow(const QString& curveList, const CurveRows& systemCurve,
                     const std::vector<ChartDataType>& charts, int32_t metricFlag)
{
    const QStringList pumps = PumpFields(curveList);
    if (pumps.isEmpty()) return -1;
    // Earlier listed pumps are ignored, matching what drawing them in order would leave.
    const auto p = PumpOperatingPoint(pumps.last(), systemCurve, charts, metricFlag);
    return p ? p->X : -1.f;
}

} // namespace chart
