#include "core/SystemCurve.h"

#include "core/ComponentTables.h"
#include "core/ErrorReportingProperties.h"
#include "core/HazenWilliams.h"
#include "core/SystemType.h"

namespace Hydraulics {

namespace {

float RowFlowAndLateral(const SystemType& s, float m, float hw, float& lateralHL, float& residual)
{
    residual = static_cast<float>(static_cast<double>(m) * static_cast<double>(s.ResidualHead));
    const OrificeCalcType w = Calc_OrificeCalc(s.NumberOfOrifices, s.OrificeSize, s.OrificeSpacing, residual,
                                               s.LateralPipeID, hw);
    lateralHL = w.LateralHL;
    // Long laterals take their zone flow from single orifices: at this row's
    // head, so the curve rises with the head instead of standing at one flow.
    const float qOrifice = s.NumberOfOrifices > 110 ? Calc_OrificeFlowRate(s.OrificeSize, residual)
                                                    : s.FlowRatePerOrifice;
    return Calc_FlowRateCalc(s.NumberOfOrifices, qOrifice, s.OrificesPerZone, s.LinesPerZone, w.OrificeFlowRate);
}

} // namespace

void CalcSystemCurve(const SystemType& s, float hw, bool pressurized, CurveRows& out, int32_t& opPointLoc)
{
    Guarded("Chart_CalcSystemCurve", [&](int& checkpoint) {
        opPointLoc = SystemCurveOpPoint;
        std::array<std::array<float, 2>, SystemCurveRows> rows;
        // At zero flow only the static lift remains.
        rows[0] = {0.f, pressurized ? s.ManifoldLift : s.DischargeLift};
        checkpoint = 1;

        const ComponentRow& discharge = DischargeRow(s.DischSize);
        const ComponentRow& valve = ValveRow(s.ValveModel);
        const ComponentRow& meter = FlowmeterRow(s.Flowmeter);
        const double designFlow = static_cast<double>(s.ActualFlowRate);

        for (int32_t i = 1; i < SystemCurveRows; ++i) {
            const float m = SystemCurveMultipliers[static_cast<size_t>(i)];
            float Q, L = 0, h = 0;
            if (pressurized)
                Q = RowFlowAndLateral(s, m, hw, L, h);
            else
                Q = static_cast<float>(static_cast<double>(m) * static_cast<double>(s.DesignFlow));

            const float D = ComponentLoss(discharge, Q);
            const float T1 = Calc_HeadLoss(Q, s.TransLengthPreV, s.TransportPipeIDPreV, hw);
            const float V = ComponentLoss(valve, Q);
            const float T2 = Calc_HeadLoss(Q, s.TransLengthPostV, s.TransportPipeIDPostV, hw);
            const float F = ComponentLoss(meter, Q);
            // Add-on losses grow with the square of the flow; with no design flow there is nothing to scale.
            float A = 0;
            if (designFlow != 0) {
                const double ratio = static_cast<double>(Q) / designFlow;
                A = static_cast<float>(ratio * ratio * static_cast<double>(s.Addon));
            }

            float head;
            if (pressurized) {
                const float M = Calc_HeadLoss(static_cast<float>(static_cast<double>(Q) / 2.0), s.ManifoldLength,
                                              s.ManifoldPipeID, hw);
                head = D + T1 + V + T2 + s.ManifoldLift + M + L + h + F + A;
            } else {
                head = D + T1 + V + T2 + s.DischargeLift + F + A;
            }
            rows[static_cast<size_t>(i)] = {Q, head};
        }
        out.assign(rows.begin(), rows.end());
    });
}

void CalcSystemCurve(const SystemType& s, const CalcHost& host, CurveRows& out, int32_t& opPointLoc)
{
    CalcSystemCurve(s, host.CurrentCoeff(), host.PressurizedFlag(), out, opPointLoc);
}

} // namespace Hydraulics
