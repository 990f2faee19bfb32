// The results of the calculation into the Parameters tab's read-only fields and
// the Chart tab's "Size Pump For" box. Values are shown as the design holds them.
#include "mainwindow/wMain.h"

#include "core/CalcOperatingPoint.h"
#include "core/ErrorReportingProperties.h"
#include "core/Globals.h"
#include "core/SystemType.h"
#include "mainwindow/DesignInputs.h"

#include <cmath>

namespace {

// A value written with the number pattern "#.0###": no leading zero, at least one
// and at most four decimals.
QString PatternText(float value)
{
    QString t = QString::number(double(value), 'f', 4);
    while (t.endsWith(QLatin1Char('0')) && t.at(t.size() - 2) != QLatin1Char('.')) t.chop(1);
    if (t.startsWith(QLatin1String("0."))) t.remove(0, 1);
    else if (t.startsWith(QLatin1String("-0."))) t.remove(1, 1);
    if (t == QLatin1String("-.0")) t = QStringLiteral(".0");
    return t;
}

} // namespace

// A result that is no number (a pipe without inside diameter) shows a dash, not a figure.
QString wMain::ResultText(float value, int places)
{
    return std::isfinite(value) ? Globals::FormatDecimal(PatternText(value), places) : QStringLiteral("-");
}

void wMain::Params_DisplayCalculations()
{
    Guarded("Params_DisplayCalculations", [&](int& checkpoint) {
        if (!Globals::SysVal) throw NilObjectException(QStringLiteral("There is no design record."));
        // Results of no calculation show as a value that is no number does.
        const SystemType s = Hydraulics::ResultsAsShown(*Globals::SysVal);
        const float postVelocity = Hydraulics::LengthAfterValve(s) != 0 ? s.VelocityTransPostV : 0.f;
        const struct {
            platform::EditField* field;
            float value;
        } rows[] = {
            {efActualFlowRate, s.ActualFlowRate},   {efPercentDiff, s.PercentDiff},
            {efVelocityPreV, s.VelocityTransPreV},  {efVelocityPostV, postVelocity},
            {efDischHL, s.DischHL},                 {efTransHLPreV, s.TransHLPreV},
            {efValveHL, s.ValveHL},                 {efTransHLPostV, s.TransHLPostV},
            {efManifoldHL, s.ManifoldHL},           {efLateralHL, s.LateralHL},
            {efFlowmeterHL, s.FlowmeterHL},         {efAddonHL, s.Addon},
            {efManifoldLift2, s.ManifoldLift},      {efResidualHead2, s.ResidualHead},
            {efVolTransPreV, s.VolTransPreV},       {efVolTransPostV, s.VolTransPostV},
            {efVolMan, s.VolManifold},              {efVolLat, s.VolLaterals},
            {efTotalVolPreV, s.VolTotalPreV},       {efTotalVolPostV, s.VolTotalPostV},
            {efTotalFlowRate, s.ActualFlowRate},    {efTDH, s.TDH},
        };
        checkpoint = 1;
        efOrificeFlowRate->SetText(ResultText(s.FlowRatePerOrifice, Globals::MetricFlag == 0 ? 2 : 3));
        const auto count = [&s](int32_t n) { return s.ResultsAvailable ? QString::number(n) : QStringLiteral("-"); };
        efOrificesPerZone->SetText(count(s.OrificesPerZone));
        efLinesPerZone->SetText(count(s.LinesPerZone));
        for (const auto& r : rows) r.field->SetText(ResultText(r.value, 1));
        stGPMChart->SetText(efTotalFlowRate->Text());
        stTDHChart->SetText(efTDH->Text());
    });
}

void wMain::Results_Clear()
{
    ChartingOK = false;
    SystemCurve.clear();
    Globals::OpPointLoc = 0;
    if (!Globals::SysVal) return;
    Hydraulics::ClearResults(*Globals::SysVal);
    Globals::SysVal->ActualPumpFlowRate = -1.f;
    Params_DisplayCalculations();
}
