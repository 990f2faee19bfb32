// The main window's calculation members: each hands the work to core/'s
// hydraulics with the window's coefficient, design mode and warning table.
#include "mainwindow/wMain.h"

#include "core/CalcHost.h"
#include "core/CalcOperatingPoint.h"
#include "core/ComponentTables.h"
#include "core/CurveMath.h"
#include "core/Globals.h"
#include "core/HazenWilliams.h"
#include "core/SystemCurve.h"
#include "core/SystemType.h"
#include "dosing/DeterminePump.h"

namespace {

// The window as the calculation sees it.
class WindowCalcHost : public CalcHost {
public:
    // Holds only a reference to the window, and each host is built on the stack for a single
    // Hydraulics call, so every value it reports is read from the window at that moment and every
    // write lands directly in the window's members.
    explicit WindowCalcHost(wMain& w) : w_(w) {}

    float CurrentCoeff() const override { return w_.CurrentCoeff; }
    bool PressurizedFlag() const override { return w_.PressurizedFlag; }
    // Rows outside WarningList are ignored rather than written. With four rows, row 3 is set,
    // while row -1 or row 4 leaves the table unchanged. Only column 0 of the row receives the
    // level.
    void SetWarningLevel(int32_t row, int32_t level) override
    {
        if (row >= 0 && static_cast<size_t>(row) < w_.WarningList.size())
            w_.WarningList[static_cast<size_t>(row)][0] = level;
    }
    void SetChartingOK(bool ok) override { w_.ChartingOK = ok; }
    // The missing-pipe note is rebuilt from the current design just before the warnings are shown,
    // so what is shown never lags behind the design that was just calculated.
    void Warning_Show() override
    {
        w_.missingPipeNote_ = w_.MissingPipeNote();
        w_.Warning_Show();
    }
    void Params_DisplayCalculations() override { w_.Params_DisplayCalculations(); }
    // The proposed pump becomes the whole list of shown pumps.
    void ShowProposedPump() override { w_.CurveList = w_.DK_DeterminePump(); }
    void Chart_PumpCheckList() override { w_.Chart_PumpCheckList(); }
    // The summary names the proposed pump: its flow on the new curve comes first.
    void DK_DisplayInfo() override
    {
        w_.Chart_OperatingFlow();
        w_.DK_DisplayInfo();
    }

private:
    // A reference, not a copy, so the host must not outlive the window it wraps.
    wMain& w_;
};

} // namespace

// Hydraulics reads the coefficient and pressurized flag through the host. It writes warning levels
// and the charting flag back, and calls the display members in whatever order it needs.
void wMain::Calc_OperatingPoint()
{
    WindowCalcHost host(*this);
    Hydraulics::Calc_OperatingPoint(host);
}

OrificeCalcType wMain::Calc_OrificeCalc(int32_t n, float d, float spacing, float h0, float D)
{
    // The only calculation here that takes window state: the window's CurrentCoeff is appended to
    // the caller's orifice arguments. The members below forward their arguments unchanged.
    return Hydraulics::Calc_OrificeCalc(n, d, spacing, h0, D, CurrentCoeff);
}

float wMain::Calc_HeadLoss(float Q, float L, float D, float HW) { return Hydraulics::Calc_HeadLoss(Q, L, D, HW); }
float wMain::Calc_Velocity(float Q, float D) { return Hydraulics::Calc_Velocity(Q, D); }
float wMain::Calc_PipeVolume(float D, float L) { return Hydraulics::Calc_PipeVolume(D, L); }
float wMain::Calc_OrificeFlowRate(float d, float h) { return Hydraulics::Calc_OrificeFlowRate(d, h); }

float wMain::Calc_FlowRateCalc(int32_t nOrifices, float qOrifice, int32_t orificesPerZone, int32_t linesPerZone,
                               float qLateral)
{
    return Hydraulics::Calc_FlowRateCalc(nOrifices, qOrifice, orificesPerZone, linesPerZone, qLateral);
}

float wMain::Calc_DischargeHLCalc(const QString& size, float Q) { return Hydraulics::Calc_DischargeHLCalc(size, Q); }
float wMain::Calc_FlowmeterHLCalc(const QString& size, float Q) { return Hydraulics::Calc_FlowmeterHLCalc(size, Q); }
float wMain::Calc_ValveHLCalc(const QString& model, float Q) { return Hydraulics::Calc_ValveHLCalc(model, Q); }
float wMain::Calc_FlowmeterMaxFlow(const QString& size) { return Hydraulics::Calc_FlowmeterMaxFlow(size); }
float wMain::Calc_ValveMaxFlow(const QString& model) { return Hydraulics::Calc_ValveMaxFlow(model); }
int32_t wMain::Calc_ValvePorts(const QString& model) { return Hydraulics::Calc_ValvePorts(model); }

void wMain::Check_Calculations()
{
    // Without a loaded design the check is skipped entirely, so warning levels and the charting
    // flag keep their previous values.
    if (!Globals::SysVal)
        return;
    WindowCalcHost host(*this);
    Hydraulics::Check_Calculations(*Globals::SysVal, host);
}

void wMain::Chart_CalcSystemCurve()
{
    if (!Globals::SysVal)
        return;
    // Inputs that fail the checks give no curve: the one of the results on show is
    // kept, and a design loaded that way has none.
    if (calcHeldBack_) {
        if (!Globals::SysVal->ResultsAvailable) {
            SystemCurve.clear();
            // The operating-point location is reset together with the curve, so the pair stays
            // consistent.
            Globals::OpPointLoc = 0;
        }
        return;
    }
    // The window's SystemCurve and the global OpPointLoc are handed over as the pair to fill. It
    // is the same pair that the held-back branch clears.
    Hydraulics::CalcSystemCurve(*Globals::SysVal, CurrentCoeff, PressurizedFlag, SystemCurve, Globals::OpPointLoc);
}

CurveRows wMain::Chart_CurveSmooth(const CurveRows& data, int32_t n) { return Hydraulics::CurveSmooth(data, n); }

float wMain::Calc_CurveSmooth(float y0, float y1, float y2, float y3, float t)
{
    return Hydraulics::Calc_CurveSmooth(y0, y1, y2, y3, t);
}

std::optional<CurvePtType> wMain::Calc_LineIntersection(float x1, float y1, float x2, float y2, float x3, float y3,
                                                        float x4, float y4)
{
    return Hydraulics::Calc_LineIntersection(x1, y1, x2, y2, x3, y3, x4, y4);
}

CurvePtType wMain::Chart_FindIntersection(const CurveRows& pump, const CurveRows& system)
{
    return Hydraulics::FindIntersection(pump, system);
}

QString wMain::DK_DeterminePump() { return Dosing::DK_DeterminePump(); }

QString wMain::MissingPipeNote() const
{
    // An empty string means either that there is no design or that Hydraulics reports no missing
    // diameter. Callers can therefore test isEmpty() alone.
    if (!Globals::SysVal || !Hydraulics::MissingPipeDiameter(*Globals::SysVal, PressurizedFlag)) return {};
    const SystemType& s = *Globals::SysVal;
    // The two QString members are references into the design, so a Run is valid only while s is.
    // The runs array is local for that reason.
    struct Run {
        const char* name;
        float length;
        float id;
        const QString& pipeClass;
        const QString& size;
    };
    // When the system is not pressurized, the manifold and lateral lengths are forced to 0, so
    // those runs can never add to the note.
    const Run runs[] = {
        {"transport line before the valve", s.TransLengthPreV, s.TransportPipeIDPreV, s.TransPCPreV, s.TransSizePreV},
        {"transport line after the valve", Hydraulics::LengthAfterValve(s), s.TransportPipeIDPostV, s.TransPCPostV, s.TransSizePostV},
        {"manifold", PressurizedFlag ? s.ManifoldLength : 0.f, s.ManifoldPipeID, s.ManifoldPC, s.ManifoldSize},
        {"laterals", PressurizedFlag ? s.LateralLength : 0.f, s.LateralPipeID, s.LateralPC, s.LateralSize},
    };
    QString note;
    // A run is reported only if it has length and lacks a positive diameter. For example, length
    // 120 with id 0 is reported, while length 0 with id 0 is skipped. The negated comparison also
    // catches an id that is NaN.
    for (const Run& r : runs)
        if (r.length != 0.f && !(r.id > 0.f))
            note += QStringLiteral("The design cannot be charted: the pipe catalogue has no inside diameter for the "
                                   "%1 (class \"%2\", size \"%3\").  Choose a class and size from the menus.\n\n")
                        .arg(QString::fromLatin1(r.name), r.pipeClass, r.size);
    // Each reported run adds one paragraph ending in a blank line, so two missing runs give two
    // paragraphs in run order.
    return note;
}
