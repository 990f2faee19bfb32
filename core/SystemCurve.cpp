#include "core/SystemCurve.h"

#include "core/CalcOperatingPoint.h"
#include "core/ComponentTables.h"
#include "core/ErrorReportingProperties.h"
#include "core/HazenWilliams.h"
#include "core/SystemType.h"

namespace Hydraulics {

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
        const HeadLossRun transPre(s.TransLengthPreV, s.TransportPipeIDPreV, hw);
        const HeadLossRun transPost(LengthAfterValve(s), s.TransportPipeIDPostV, hw);
        const HeadLossRun manifold(s.ManifoldLength, s.ManifoldPipeID, hw);

        // Pressurized rows walk the laterals at their own residual head; the 26
        // walks are independent and run side by side.
        std::array<float, SystemCurveRows> residual{};
        std::array<OrificeCalcType, SystemCurveRows> walk{};
        if (pressurized) {
            for (int32_t i = 1; i < SystemCurveRows; ++i)
                residual[static_cast<size_t>(i)] = static_cast<float>(
                    static_cast<double>(SystemCurveMultipliers[static_cast<size_t>(i)])
                    * static_cast<double>(s.ResidualHead));
            Calc_OrificeCalcRows(s.NumberOfOrifices, s.OrificeSize, s.OrificeSpacing, residual.data() + 1,
                                 SystemCurveRows - 1, s.LateralPipeID, hw, walk.data() + 1);
        }

        for (int32_t i = 1; i < SystemCurveRows; ++i) {
            const size_t r = static_cast<size_t>(i);
            const float m = SystemCurveMultipliers[r];
            const float h = residual[r];
            const float L = walk[r].LateralHL;
            float Q;
            if (pressurized) {
                // Long laterals take their zone flow from single orifices: at this row's
                // head, so the curve rises with the head instead of standing at one flow.
                const float qOrifice = s.NumberOfOrifices > 110 ? Calc_OrificeFlowRate(s.OrificeSize, h)
                                                                : s.FlowRatePerOrifice;
                Q = Calc_FlowRateCalc(s.NumberOfOrifices, qOrifice, s.OrificesPerZone, s.LinesPerZone,
                                      walk[r].OrificeFlowRate);
            } else {
                Q = static_cast<float>(static_cast<double>(m) * static_cast<double>(s.DesignFlow));
            }

            const float D = ComponentLoss(discharge, Q);
            const float T1 = transPre(Q);
            const float V = ComponentLoss(valve, Q);
            const float T2 = transPost(Q);
            const float F = ComponentLoss(meter, Q);
            // Add-on losses grow with the square of the flow; with no design flow there is nothing to scale.
            float A = 0;
            if (designFlow != 0) {
                const double ratio = static_cast<double>(Q) / designFlow;
                A = static_cast<float>(ratio * ratio * static_cast<double>(s.Addon));
            }

            float head;
            if (pressurized) {
                const float M = manifold(static_cast<float>(static_cast<double>(Q) / 2.0));
                head = D + T1 + V + T2 + s.ManifoldLift + M + L + h + F + A;
            } else {
                head = D + T1 + V + T2 + s.DischargeLift + F + A;
            }
            rows[r] = {Q, head};
        }
        out.assign(rows.begin(), rows.end());
    });
}

void CalcSystemCurve(const SystemType& s, const CalcHost& host, CurveRows& out, int32_t& opPointLoc)
{
    CalcSystemCurve(s, host.CurrentCoeff(), host.PressurizedFlag(), out, opPointLoc);
}

} // namespace Hydraulics
