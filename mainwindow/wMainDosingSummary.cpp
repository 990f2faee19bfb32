// The package summary of the Tank Volumes tab and the timer's dose times.
#include "mainwindow/wMain.h"
#include "mainwindow/DesignInputs.h"
#include "mainwindow/wMainDosingStore.h"

#include "core/ErrorReportingProperties.h"
#include "core/Exceptions.h"
#include "core/Globals.h"
#include "core/SystemType.h"
#include "dosing/DosingTables.h"
#include "dosing/FloatClassType.h"
#include "dosing/PackageSummary.h"
#include "dosing/QTMClassType.h"
#include "platform/Text.h"

using designinput::Design;

// Turns the daily flow, the actual pump flow rate and the dose count chosen in pmTimerDose into
// the timer's on and off texts, in metric or US units as the global flag says.
void wMain::DK_CalcDoseTimes()
{
    Guarded("DK_CalcDoseTimes", [&](int&) {
        const SystemType& s = Design();
        const auto times =
            Dosing::CalcDoseTimes(s.DKGalsPerDay, s.ActualPumpFlowRate, Globals::MetricFlag, pmTimerDose->Text());
        stTimerOn->SetText(times.on);
        stTimerOff->SetText(times.off);
    });
}

void wMain::pmTimerDose_Change()
{
    // The times are shown again before anything is stored, so they follow the list also while a
    // design loads.
    DK_CalcDoseTimes();
    // The count is kept only for a user's choice with a design present; StoreEdited marks the
    // project unsaved only when the parsed whole number differs from the stored one.
    if (!LoadFlag && Globals::SysVal)
        dosingglue::StoreEdited(Globals::SysVal->DKTimer, int32_t(platform::CInt(platform::Val(pmTimerDose->Text()))));
}

void wMain::DK_DisplayInfo()
{
    // Rebuilds the whole Tank Volumes summary from the current design, the curve list, the vault
    // length and the float functions in one Summarize call, then copies each text into its label.
    Guarded("DK_DisplayInfo", [&](int& checkpoint) {
        Dosing::SummaryInput in;
        in.sys = &Design();
        in.curveList = CurveList;
        in.pressurized = PressurizedFlag;
        in.vaultLength = Dosing::Vaults().Length();
        in.functions = Dosing::FloatTable().Functions();
        in.metricFlag = Globals::MetricFlag;
        in.dosesPerDay = pmTimerDose->Text();
        const Dosing::PackageSummary p = Dosing::Summarize(in);
        stTVProjectName1->SetText(p.projectName1);
        stTVProjectName2->SetText(p.projectName2);
        stTVPressure->SetText(p.pressure);
        stTVDosing->SetText(p.dosing);
        stTVSurgelbl->SetText(p.surgeLabel);
        // Set to 1 once the header lines are written, so the Guarded wrapper, which holds it by
        // reference, sees how far the update got.
        checkpoint = 1;
        stTVPakName->SetText(p.model);
        for (int k = 0; k < 3; ++k)
            stTVOption(k)->SetText(p.options[size_t(k)]);
        stTVTDH->SetText(p.tdh);
        stTVGPM->SetText(p.gpm);
        stTVGalsPerDay->SetText(p.galsPerDay);
        stTVActualGPM->SetText(p.actualGpm);
        const std::array<platform::StaticText*, 4> depths{stTVHWA, stTVOn, stTVOff, stTVRO};
        const std::array<platform::StaticText*, 4> labels{stTVTextHWA, stTVTextOn, stTVTextOff, stTVTextRO};
        // The four arrays share one order, HWA, on, off, redundant off, which p.depths and
        // p.functions must follow.
        for (size_t k = 0; k < 4; ++k) {
            depths[k]->SetText(p.depths[k]);
            labels[k]->SetText(p.functions[k]);
        }
        // The off and redundant-off rows follow the Start tab's float labels: an empty label hides
        // its row here too.
        const bool third = !stPumpOff->Text().isEmpty();
        const bool fourth = !stPumpRO->Text().isEmpty();
        for (platform::Control* c : std::initializer_list<platform::Control*>{stTVTextOff, stTVOff, stTVLblOff})
            c->SetVisible(third);
        for (platform::Control* c : std::initializer_list<platform::Control*>{stTVTextRO, stTVRO, stTVLblRO})
            c->SetVisible(fourth);
        stTVTankVol->SetText(p.tankVolume);
        stTVFreeboard->SetText(p.freeboard);
        stTVReserve->SetText(p.reserve);
        stTVSurge->SetText(p.surge);
        for (platform::Control* c : std::initializer_list<platform::Control*>{
                 gbTimer, stTimerDose, stTimerLabelOff, stTimerLabelOn, stTimerLabelOff2, stTimerLabelOn2, stTimerOff,
                 stTimerOn})
            c->SetVisible(p.timed);
        stTimerOn->SetText(p.times.on);
        stTimerOff->SetText(p.times.off);
        for (platform::Control* c : std::initializer_list<platform::Control*>{stTVDBVollbl, stTVDBVol, stTVDBGalLbl})
            c->SetVisible(p.drainBackShown);
        // A hidden drain-back row keeps its previous text.
        if (p.drainBackShown)
            stTVDBVol->SetText(p.drainBack);
    });
}
