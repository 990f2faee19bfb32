/*
 * Builds the text of the design report's five value boxes as three comma-joined strings each,
 * labels, values and units, which must stay in step: the n-th label goes with the n-th value and
 * the n-th unit. Which rows appear depends on two switches in DesignMode, pressurized and
 * HasValve, so every box builds its three lists under the same conditions in the same order. The
 * Parameters box reads the system as entered, while the other four read the copy returned by
 * Hydraulics::ResultsAsShown.
 */
#include "reports/DesignBoxes.h"

#include "core/CalcOperatingPoint.h"
#include "core/SystemType.h"
#include "reports/ReportNumbers.h"

#include <cmath>

namespace reports {

// The calculation's own rule: with no valve, no line after it is listed.
bool DesignMode::HasValve() const { return !Hydraulics::NoValve(sys.ValveModel); }

namespace {
// Answers the metric text whenever the unit flag is nonzero and the US text otherwise, so every
// unit list below is written twice with the same number of entries.
QString Pick(const DesignMode& m, const char* us, const char* metric)
{
    return QString::fromLatin1(m.Metric() ? metric : us);
}
} // namespace

BoxContent ParametersBox(const DesignMode& m)
{
    const SystemType& s = m.sys;
    BoxContent box{QStringLiteral("Parameters"), {}, {}, {}};
    // Each label block ends in a comma so that the next block can be appended directly; AddonLbl,
    // appended last, supplies the final label.
    if (!m.HasValve()) {
        box.labels = "Discharge Assembly Size,Transport Length,Transport Pipe Class,Transport Line Size,"
                     "Distributing Valve Model,";
    } else {
        box.labels = "Discharge Assembly Size,Transport Length Before Valve,Transport Pipe Class,Transport Line Size,"
                     "Distributing Valve Model,Transport Length After Valve,Transport Pipe Class,Transport Pipe Size,";
    }
    // Worked count for a pressurized system with a valve: 8 pipe rows, then 12 pressurized rows,
    // then 1 add-on row, which gives 21 labels.
    if (!m.pressurized) {
        box.labels += "Max Elevation Lift,Design Flow Rate,Flow Meter,";
    } else {
        box.labels += "Max Elevation Lift,Manifold Length,Manifold Pipe Class,Manifold Pipe Size,"
                      "Number of Laterals per Cell,Lateral Length,Lateral Pipe Class,Lateral Pipe Size,Orifce Size,"
                      "Orifice Spacing,Residual Head,Flow Meter,";
    }
    box.labels += s.AddonLbl;

    // Values follow the label order exactly: five leading values always, three more only with a
    // valve, then the branch rows, then the flow meter and the add-on, so each label keeps its
    // value.
    box.values << s.DischSize << Plain(s.TransLengthPreV) << s.TransPCPreV << s.TransSizePreV << s.ValveModel;
    if (m.HasValve()) box.values << Plain(s.TransLengthPostV) << s.TransPCPostV << s.TransSizePostV;
    if (!m.pressurized) {
        box.values << Plain(s.DischargeLift) << Plain(s.DesignFlow);
    } else {
        box.values << Plain(s.ManifoldLift) << Plain(s.ManifoldLength) << s.ManifoldPC << s.ManifoldSize
                   << Plain(s.LateralsPerCell) << Plain(s.LateralLength) << s.LateralPC << s.LateralSize
                   << s.OrificeSizeStr << Plain(s.OrificeSpacing) << Plain(s.ResidualHead);
    }
    box.values << s.Flowmeter << Plain(s.Addon);

    // There is one unit list for each of the four combinations, with blank entries for rows that
    // have no unit, such as pipe classes, the valve model and the laterals count. For example, the
    // non-pressurized, no-valve list has 9 entries to match 5 pipe rows, lift, flow, flow meter
    // and add-on.
    if (!m.pressurized && m.HasValve()) {
        box.units = Pick(m, "inches,feet,,inches,,feet,,inches,feet,gpm,inches,feet", "mm,m,,mm,,m,,mm,m,L/s,mm,m");
    } else if (!m.pressurized) {
        box.units = Pick(m, "inches,feet,,inches,,feet,gpm,inches,feet", "mm,m,,mm,,m,L/s,mm,m");
    } else if (m.HasValve()) {
        box.units = Pick(m, "inches,feet,,inches,,feet,,inches,feet,feet,,inches,,feet,,inches,inches,feet,feet,inches,feet",
                         "mm,m,,mm,,m,,mm,m,m,,mm,,m,,mm,mm,m,m,mm,m");
    } else {
        box.units = Pick(m, "inches,feet,,inches,,feet,feet,,inches,,feet,,inches,inches,feet,feet,inches,feet",
                         "mm,m,,mm,,m,m,,mm,,m,,mm,mm,m,m,mm,m");
    }
    return box;
}

BoxContent CalculationsBox(const DesignMode& m)
{
    const SystemType s = Hydraulics::ResultsAsShown(m.sys);
    BoxContent box{QStringLiteral("Calculations"), {}, {}, {}};
    // The label list ends in "Transport Velocity" with no trailing comma, so the later append
    // either leaves it as it is or extends it to "Transport Velocity Before Valve,Transport
    // Velocity After Valve".
    if (m.pressurized) {
        box.labels = "Minimum Flow Rate per Orifice,Number of Orifices per Zone,Total Flow Rate per Zone,"
                     "Number of Laterals per Zone,% Flow Differential 1st/Last Orifice,Transport Velocity";
        // Counts of no calculation print as a value that is no number does.
        const auto count = [&s](int32_t n) { return s.ResultsAvailable ? Plain(n) : Plain(std::nanf("")); };
        box.values << Decimals(s.FlowRatePerOrifice, 2) << count(s.OrificesPerZone) << Decimals(s.ActualFlowRate, 1)
                   << count(s.LinesPerZone) << Decimals(s.PercentDiff, 1);
        box.units = Pick(m, "gpm,,gpm,,%,fps", "L/s,,L/s,,%,m/s");
    } else {
        box.labels = QStringLiteral("Transport Velocity");
        box.units = Pick(m, "fps", "m/s");
    }
    // The transport velocity value is added after the branch, so both branches share it. It
    // becomes the sixth pressurized value or the only non-pressurized value.
    box.values << Decimals(s.VelocityTransPreV, 1);
    if (m.HasValve()) {
        box.labels += " Before Valve,Transport Velocity After Valve";
        box.values << Decimals(s.VelocityTransPostV, 1);
        // A leading comma is needed here because the earlier unit list ends without one.
        box.units += Pick(m, ",fps", ",m/s");
    }
    return box;
}

BoxContent FrictionBox(const DesignMode& m)
{
    const SystemType s = Hydraulics::ResultsAsShown(m.sys);
    BoxContent box{QStringLiteral("Frictional Head Losses"), {}, {}, {}};
    // The valve loss row appears in both label lists, and ValveHL is always listed third, so value
    // order matches label order with or without a valve.
    box.labels = m.HasValve() ? "Loss through Discharge,Loss in Transport Before Valve,Loss through Valve,"
                                "Loss in Transport after Valve,"
                              : "Loss through Discharge,Loss in Transport,Loss through Valve,";
    if (m.pressurized) box.labels += "Loss in Manifold,Loss in Laterals,";
    box.labels += "Loss through Flowmeter,";
    box.labels += s.AddonLbl;

    box.values << Decimals(s.DischHL, 1) << Decimals(s.TransHLPreV, 1) << Decimals(s.ValveHL, 1);
    if (m.HasValve()) box.values << Decimals(s.TransHLPostV, 1);
    if (m.pressurized) box.values << Decimals(s.ManifoldHL, 1) << Decimals(s.LateralHL, 1);
    box.values << Decimals(s.FlowmeterHL, 1) << Decimals(s.Addon, 1);

    const QString unit = Pick(m, "feet", "m");
    // Every friction row is in length units, so the unit is repeated once per value. For a
    // pressurized system with a valve that is 8 values, giving "feet" eight times joined by
    // commas.
    box.units = QStringList(qsizetype(box.values.size()), unit).join(QLatin1Char(','));
    return box;
}

BoxContent VolumesBox(const DesignMode& m)
{
    const SystemType s = Hydraulics::ResultsAsShown(m.sys);
    BoxContent box{QStringLiteral("Pipe Volumes"), {}, {}, {}};
    // The first transport volume is the first row in every branch, so it is added before the
    // branches split.
    box.values << PlainDecimals(s.VolTransPreV, 1);
    if (!m.pressurized) {
        box.labels = m.HasValve() ? "Vol of Transport Line Before Valve,Vol of Transport Line After Valve"
                                  : "Vol of Transport Line";
        if (m.HasValve()) box.values << PlainDecimals(s.VolTransPostV, 1);
    } else if (m.HasValve()) {
        box.labels = "Vol of Transport Line Before Valve,Vol of Transport Line After Valve,Vol of Manifold,"
                     "Vol of Laterals per Zone,Total Vol Before Valve,Total Vol After Valve";
        box.values << PlainDecimals(s.VolTransPostV, 1) << PlainDecimals(s.VolManifold, 1)
                   << PlainDecimals(s.VolLaterals, 1) << PlainDecimals(s.VolTotalPreV, 1)
                   << PlainDecimals(s.VolTotalPostV, 1);
    } else {
        box.labels = "Vol of Transport Line,Vol of Manifold,Vol of Laterals per Zone,Total Volume";
        // One total, rounded once after adding.
        box.values << PlainDecimals(s.VolManifold, 1) << PlainDecimals(s.VolLaterals, 1)
                   << PlainDecimals(s.VolTotalPreV + s.VolTotalPostV, 1);
    }
    // Volumes share one unit, repeated once per value as in the friction box.
    const QString unit = Pick(m, "gals", "L");
    box.units = QStringList(qsizetype(box.values.size()), unit).join(QLatin1Char(','));
    return box;
}

BoxContent PumpSizeBox(const DesignMode& m)
{
    // The two labels are fixed; only the values and units vary.
    BoxContent box{QStringLiteral("Size Pump For"), QStringLiteral("Design Flow Rate,Total Dynamic Head"), {}, {}};
    const SystemType s = Hydraulics::ResultsAsShown(m.sys);
    box.values << Decimals(s.ActualFlowRate, 1) << Decimals(s.TDH, 1);
    box.units = Pick(m, "gpm,feet", "L/s,m");
    return box;
}

} // namespace reports
