/*
 * Computes the operating point of a design into its SystemType record, then judges it.
 * CalcDesignPoint fills counts, diameters, flows, losses, velocities, volumes and TDH, branching
 * on pressurized laterals or a given design flow. Check_Calculations sets warning rows and the
 * charting flag on the CalcHost. Calc_OperatingPoint runs both inside Guarded and then makes the
 * host's closing calls in a fixed order.
 */
#include "core/CalcOperatingPoint.h"

#include "core/ComponentTables.h"
#include "core/ErrorReportingProperties.h"
#include "core/Exceptions.h"
#include "core/Globals.h"
#include "core/HazenWilliams.h"
#include "core/PipeClassType.h"
#include "core/SystemType.h"
#include "platform/Text.h"

#include <cmath>
#include <array>
#include <initializer_list>
#include <limits>

namespace Hydraulics {

namespace {

void LookUpPipeIDs(SystemType& s, const PipeClassType& pipes)
{
    // PipeID receives MetricFlag as its unit argument.
    const int32_t unit = Globals::MetricFlag;
    s.LateralPipeID = pipes.PipeID(s.LateralPC, s.LateralSize, unit);
    s.ManifoldPipeID = pipes.PipeID(s.ManifoldPC, s.ManifoldSize, unit);
    s.TransportPipeIDPreV = pipes.PipeID(s.TransPCPreV, s.TransSizePreV, unit);
    s.TransportPipeIDPostV = pipes.PipeID(s.TransPCPostV, s.TransSizePostV, unit);
}

void LateralsAndZoneFlow(SystemType& s, float hw)
{
    // Relies on LateralPipeID and NumberOfOrifices, which CalcDesignPoint has already set.
    const OrificeCalcType r = Calc_OrificeCalc(s.NumberOfOrifices, s.OrificeSize, s.OrificeSpacing,
                                               s.ResidualHead, s.LateralPipeID, hw);
    s.OrificeFlowRate = r.OrificeFlowRate;
    s.LateralHL = r.LateralHL;
    s.PercentDiff = r.PercentDiff;
    s.FlowRatePerOrifice = Calc_OrificeFlowRate(s.OrificeSize, s.ResidualHead);
    // The quotient is floored only after multiplying: 10 laterals per cell, 4 zones and 21
    // orifices give 2.5 x 21 = 52.5, so 52.
    s.OrificesPerZone = platform::CInt(std::floor(static_cast<double>(s.LateralsPerCell)
                                                  / static_cast<double>(s.NumberOfZones)
                                                  * static_cast<double>(s.NumberOfOrifices)));
    // Unlike the line above, this quotient goes to CInt without flooring, so 2.5 is passed as it
    // is.
    s.LinesPerZone = platform::CInt(static_cast<double>(s.LateralsPerCell) / static_cast<double>(s.NumberOfZones));
    s.ActualFlowRate = Calc_FlowRateCalc(s.NumberOfOrifices, s.FlowRatePerOrifice, s.OrificesPerZone,
                                         s.LinesPerZone, s.OrificeFlowRate);
}

// Summed left to right in single precision; a sum beyond the Single range is the
// largest Single of its sign rather than infinity.
float Total(std::initializer_list<float> terms)
{
    float sum = 0.f;
    double wide = 0.0;
    for (float t : terms) {
        sum += t;
        wide += static_cast<double>(t);
    }
    return std::isinf(sum) ? platform::RoundSng(wide) : sum;
}

// A run that carries flow but has no inside diameter.
bool Missing(float length, float id) { return length != 0.f && !(id > 0.f); }

bool LossShareAbove(float loss, float tdh)
{
    // The ratio is taken in double: a loss of 5 with a TDH of 10 gives 0.5, which is above 0.4.
    // With a TDH of 0, a positive loss gives infinity (above) and a zero loss gives NaN (not
    // above).
    return static_cast<double>(loss) / static_cast<double>(tdh) > 0.4;
}

} // namespace

bool NoValve(const QString& model) { return platform::TextEquals(model, QStringLiteral("None")); }

float LengthAfterValve(const SystemType& s) { return NoValve(s.ValveModel) ? 0.f : s.TransLengthPostV; }

void CalcDesignPoint(SystemType& s, float hw, bool pressurized, const PipeClassType* pipes)
{
    if (pressurized) {
        // One orifice at the start plus one per whole spacing: a lateral of 100 with spacing 5 has
        // 100 / 5 + 1 = 21 orifices.
        s.NumberOfOrifices = platform::CInt(
            std::floor(static_cast<double>(s.LateralLength) / static_cast<double>(s.OrificeSpacing)) + 1.0);
        // Set here because LateralsAndZoneFlow divides by the zone count.
        s.NumberOfZones = Calc_ValvePorts(s.ValveModel);
    }
    if (pipes)
        LookUpPipeIDs(s, *pipes);
    s.ResultsAvailable = true;

    // Only pressurized mode computes orifice, lateral and zone flows; otherwise the given design
    // flow is the operating flow.
    if (pressurized)
        LateralsAndZoneFlow(s, hw);
    else
        s.ActualFlowRate = s.DesignFlow;
    const float Q = s.ActualFlowRate;
    // The steps below use this instead of TransLengthPostV, so with no valve the post-valve run
    // adds no loss and no volume.
    const float afterValve = LengthAfterValve(s);

    s.TransHLPreV = Calc_HeadLoss(Q, s.TransLengthPreV, s.TransportPipeIDPreV, hw);
    s.TransHLPostV = Calc_HeadLoss(Q, afterValve, s.TransportPipeIDPostV, hw);
    s.DischHL = Calc_DischargeHLCalc(s.DischSize, Q);
    // A Q of 40 gives the manifold loss for a flow of 20.
    if (pressurized) // the manifold carries half the zone flow
        s.ManifoldHL = Calc_HeadLoss(static_cast<float>(static_cast<double>(Q) / 2.0), s.ManifoldLength,
                                     s.ManifoldPipeID, hw);
    s.ValveHL = Calc_ValveHLCalc(s.ValveModel, Q);
    s.FlowmeterHL = Calc_FlowmeterHLCalc(s.Flowmeter, Q);

    s.VelocityTransPreV = Calc_Velocity(Q, s.TransportPipeIDPreV);
    s.VelocityTransPostV = Calc_Velocity(Q, s.TransportPipeIDPostV);

    if (pressurized) {
        s.VolLaterals = Calc_PipeVolume(s.LateralPipeID, static_cast<float>(static_cast<double>(s.LateralLength)
                                                                            * static_cast<double>(s.LinesPerZone)));
        s.VolManifold = Calc_PipeVolume(s.ManifoldPipeID, s.ManifoldLength);
    }
    s.VolTransPreV = Calc_PipeVolume(s.TransportPipeIDPreV, s.TransLengthPreV);
    s.VolTransPostV = Calc_PipeVolume(s.TransportPipeIDPostV, afterValve);
    s.VolTotalPreV = s.VolTransPreV;
    // The post-valve total adds manifold and lateral volumes, while the pre-valve total is the
    // pre-valve transport run alone.
    s.VolTotalPostV = Total({s.VolTransPostV, s.VolManifold, s.VolLaterals});

    // Pressurized TDH adds manifold lift, manifold and lateral losses and residual head; the other
    // mode adds discharge lift in their place.
    if (pressurized)
        s.TDH = Total({s.DischHL, s.TransHLPreV, s.ValveHL, s.TransHLPostV, s.ManifoldLift, s.ManifoldHL, s.LateralHL,
                       s.ResidualHead, s.FlowmeterHL, s.Addon});
    else
        s.TDH = Total({s.DischHL, s.TransHLPreV, s.ValveHL, s.TransHLPostV, s.DischargeLift, s.FlowmeterHL, s.Addon});
}

namespace {
// Every Single result of the calculation, in the record's order.
std::array<float*, 21> ResultSingles(SystemType& s)
{
    // ClearResults and ResultsAsShown both walk this list, so a new Single result must be added
    // here and the array size raised to match.
    return {&s.FlowRatePerOrifice, &s.ActualFlowRate, &s.LateralHL,   &s.ValveHL,          &s.ManifoldHL,
            &s.TransHLPreV,        &s.DischHL,        &s.FlowmeterHL, &s.TotalFlowRate,    &s.TDH,
            &s.OrificeFlowRate,    &s.PercentDiff,    &s.TransHLPostV, &s.VelocityTransPreV, &s.VelocityTransPostV,
            &s.VolTransPreV,       &s.VolTransPostV,  &s.VolManifold, &s.VolLaterals,      &s.VolTotalPreV,
            &s.VolTotalPostV};
}
} // namespace

void ClearResults(SystemType& s)
{
    for (float* r : ResultSingles(s))
        *r = 0.f;
    s.OrificesPerZone = 0;
    s.LinesPerZone = 0;
    s.NumberOfOrifices = 0;
    s.NumberOfZones = 0;
    s.ResultsAvailable = false;
}

SystemType ResultsAsShown(const SystemType& s)
{
    SystemType shown = s;
    if (!s.ResultsAvailable)
        for (float* r : ResultSingles(shown))
            *r = std::numeric_limits<float>::quiet_NaN();
    return shown;
}

bool MissingPipeDiameter(const SystemType& s, bool pressurized)
{
    // Because it uses LengthAfterValve, a missing post-valve diameter does not count when there is
    // no valve. The test !(id > 0) also treats NaN and negative diameters as missing.
    bool missing = Missing(s.TransLengthPreV, s.TransportPipeIDPreV)
                || Missing(LengthAfterValve(s), s.TransportPipeIDPostV);
    if (pressurized)
        missing = missing || Missing(s.LateralLength, s.LateralPipeID) || Missing(s.ManifoldLength, s.ManifoldPipeID);
    return missing;
}

void Check_Calculations(const SystemType& s, CalcHost& host)
{
    Guarded("Check_Calculations", [&](int&) {
        const bool pressurized = host.PressurizedFlag();
        // Rows are only raised here; a row whose condition is not met keeps whatever level the
        // host already shows.
        const auto error = [&host](int32_t row) {
            host.SetWarningLevel(row, 2);
            host.SetChartingOK(false);
        };
        const auto caution = [&host](int32_t row) { host.SetWarningLevel(row, 1); };

        // Starts as chartable. Each error and the final check below can only turn it off, never
        // back on.
        host.SetChartingOK(true);
        if (pressurized) {
            // The higher band wins: 12 sets row 10, and 17 sets only row 11.
            if (s.PercentDiff > 15.f)
                error(11);
            else if (s.PercentDiff > 10.f)
                error(10);
            if (LossShareAbove(s.ManifoldHL, s.TDH))
                caution(16);
            if (LossShareAbove(s.LateralHL, s.TDH))
                caution(17);
        }
        if (LossShareAbove(s.DischHL, s.TDH))
            caution(12);
        if (LossShareAbove(s.TransHLPreV, s.TDH))
            caution(13);
        // A flow that is not a number counts as reaching both maxima.
        if (s.ActualFlowRate < Calc_ValveMaxFlow(s.ValveModel)) {
            // The valve's loss share is judged only while the flow is under the valve's limit; at
            // or over the limit, the row 15 error takes its place.
            if (LossShareAbove(s.ValveHL, s.TDH))
                caution(14);
        } else {
            error(15);
        }
        // The flowmeter follows the same pattern: a row 18 caution under its limit, a row 19 error
        // at or above it.
        if (s.ActualFlowRate < Calc_FlowmeterMaxFlow(s.Flowmeter)) {
            if (LossShareAbove(s.FlowmeterHL, s.TDH))
                caution(18);
        } else {
            error(19);
        }
        if (LossShareAbove(s.Addon, s.TDH))
            caution(20);

        // Never chart a head built on a pipe of unknown size, or one that is no number.
        if (MissingPipeDiameter(s, pressurized) || !std::isfinite(s.TDH) || !std::isfinite(s.ActualFlowRate))
            host.SetChartingOK(false);

        host.Warning_Show();
    });
}

void Calc_OperatingPoint(SystemType& sys, const PipeClassType* pipes, CalcHost& host)
{
    Guarded("Calc_OperatingPoint", [&](int&) {
        // Throwing inside Guarded skips the calculation, the checks and every closing call.
        if (!pipes)
            throw NilObjectException(QStringLiteral("The pipe catalogue is not loaded."));
        CalcDesignPoint(sys, host.CurrentCoeff(), host.PressurizedFlag(), pipes);
        Check_Calculations(sys, host);
        // The closing calls follow the checks, so the display, the proposed pump, the pump check
        // list and the info all see final results and warning levels.
        host.Params_DisplayCalculations();
        host.ShowProposedPump();
        host.Chart_PumpCheckList();
        host.DK_DisplayInfo();
    });
}

void Calc_OperatingPoint(CalcHost& host)
{
    Guarded("Calc_OperatingPoint", [&](int&) {
        // The record is checked before it is dereferenced; a null PipeData is left for the other
        // overload to reject.
        if (!Globals::SysVal)
            throw NilObjectException(QStringLiteral("There is no design record."));
        Calc_OperatingPoint(*Globals::SysVal, Globals::PipeData.get(), host);
    });
}

} // namespace Hydraulics
