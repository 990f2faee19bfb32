// The Start tab's dosing options and tank inputs: each handler stores its value
// (unless a design is being loaded), sets which options may be used and refreshes
// what follows from it.
#include "mainwindow/wMain.h"
#include "mainwindow/DesignInputs.h"
#include "mainwindow/wMainDosingStore.h"

#include "core/ErrorReportingProperties.h"
#include "core/Exceptions.h"
#include "core/Globals.h"
#include "core/SystemType.h"
#include "dosing/DosingTables.h"
#include "dosing/QTMClassType.h"
#include "dosing/TankCalc.h"

using designinput::Design;
using dosingglue::StoreEdited;

namespace {
int32_t Flag(bool on) { return on ? 1 : 0; }
} // namespace

void wMain::rbDosing_Action(int index)
{
    if (!LoadFlag)
        StoreEdited(Design().DKDosing, int32_t(index));
    const bool demand = index == 0;
    cbDDSingleFloat->SetEnabled(demand);
    cbDDROFloat->SetEnabled(demand);
    cbAnalogTimer->SetEnabled(!demand);
    cbTDOverrideFloat->SetEnabled(!demand);
    // A digital timer always has the redundant-off float: its box stays ticked and
    // can be unticked only beside an analog timer.
    if (!demand && !cbAnalogTimer->Value())
        cbTDROFloat->SetValue(true);
    cbTDROFloat->SetEnabled(!demand && cbAnalogTimer->Value());
    // The help tags follow the mode, set before the checks mark the float fields with
    // their reasons; the warnings on show stay raised. No input rule or result check
    // reads the dosing mode, so these levels are what validating again would give,
    // without recomputing and replacing the pumps the user ticked.
    const auto raised = WarningList;
    Setup_Help();
    for (size_t row = 0; row < raised.size() && row < WarningList.size(); ++row)
        WarningList[row][0] = raised[row][0];
    Warning_Show();
    // The new assembly first, so the depths are derived for the floats it has.
    DK_SetupFloats();
    DK_CalcTank(1);
    DK_DisplayInfo();
}

void wMain::cbAnalogTimer_Action()
{
    Guarded("cbAnalogTimer", [&](int&) {
        // Stored also while a design loads: the timed redundant-off box follows it.
        StoreEdited(Design().DKAnalogTimer, Flag(cbAnalogTimer->Value()));
        if (!cbAnalogTimer->Value()) {
            // A digital timer always has the redundant-off float.
            cbTDROFloat->SetEnabled(false);
            cbTDROFloat->SetValue(true);
            // A box that was already checked raises nothing: the design still needs the float.
            if (!LoadFlag)
                Design().DKTDROFloat = 1;
        } else {
            cbTDROFloat->SetEnabled(Design().DKDosing != 0);
        }
        DK_SetupFloats();
        DK_CalcTank(0);
        DK_DisplayInfo();
        DK_RedrawTank();
    });
}

namespace {
// The float options: store, set the floats up again, redraw, refresh the summary.
// The volumes follow the new assembly from the depths, as opening the design gives
// them: a single on/off float fixes the dose.
void FloatOption(wMain& w, int32_t& field, bool checked)
{
    if (!w.LoadFlag)
        StoreEdited(field, Flag(checked));
    w.DK_SetupFloats();
    w.DK_CalcTank(0);
    w.DK_RedrawTank();
    w.DK_DisplayInfo();
}
} // namespace

void wMain::cbDDSingleFloat_Action() { FloatOption(*this, Design().DKDDSingleFloat, cbDDSingleFloat->Value()); }
void wMain::cbDDROFloat_Action() { FloatOption(*this, Design().DKDDROFloat, cbDDROFloat->Value()); }
void wMain::cbTDROFloat_Action() { FloatOption(*this, Design().DKTDROFloat, cbTDROFloat->Value()); }
void wMain::cbTDOverrideFloat_Action() { FloatOption(*this, Design().DKTDOverrideFloat, cbTDOverrideFloat->Value()); }
void wMain::cbEXSB_Action() { FloatOption(*this, Design().DKExternalSpliceBox, cbEXSB->Value()); }

void wMain::cbColdWeather_Action()
{
    const bool on = cbColdWeather->Value();
    if (!LoadFlag)
        StoreEdited(Design().DKColdWeather, on ? (rbColdWeather(0)->Value() ? int32_t(1) : int32_t(2)) : int32_t(0));
    rbColdWeather(0)->SetEnabled(on);
    rbColdWeather(1)->SetEnabled(on);
    DK_RedrawTank();
    DK_DisplayInfo();
}

void wMain::rbColdWeather_Action(int index)
{
    if (!LoadFlag)
        StoreEdited(Design().DKColdWeather, int32_t(index == 0 ? 1 : 2));
    DK_RedrawTank();
    DK_DisplayInfo();
}

void wMain::DK_ShowLoadedDesign()
{
    const SystemType& s = Design();
    const bool demand = s.DKDosing == 0;
    cbDDSingleFloat->SetEnabled(demand);
    cbDDROFloat->SetEnabled(demand);
    cbAnalogTimer->SetEnabled(!demand);
    cbTDOverrideFloat->SetEnabled(!demand);
    // A digital timer always has the redundant-off float, in the box and in the design,
    // so ticking the analog timer later keeps the float the box shows. A file without it
    // beside a digital timer is taken as having it: the float assembly is the same, and
    // the project is not marked changed.
    if (!cbAnalogTimer->Value()) {
        cbTDROFloat->SetValue(true);
        Design().DKTDROFloat = 1;
    }
    cbTDROFloat->SetEnabled(!demand && cbAnalogTimer->Value());
    rbColdWeather(0)->SetEnabled(cbColdWeather->Value());
    rbColdWeather(1)->SetEnabled(cbColdWeather->Value());
    DK_SetupFloats();
    DK_CalcTank(0);
    DK_CheckParams();
    DK_DisplayInfo();
}

void wMain::pmTanks_Change()
{
    const QString before = Design().DKTank;
    DK_LoadTankData(pmTanks->ListIndex());
    if (LoadFlag)
        return;
    if (Design().DKTank != before && !platform::CodeChange::Active())
        Globals::WeNeedToSaveFlag = true;
    DK_CheckParams();
    DK_CalcTank(1);
    DK_RedrawTank();
}

void wMain::pmQTM_Change()
{
    Dosing::Vaults().SetVault(pmQTM->Text());
    if (LoadFlag) {
        Design().DKQTM = pmQTM->Text();
        return;
    }
    StoreEdited(Design().DKQTM, pmQTM->Text());
    DK_CheckParams();
    DK_CalcTank(1);
    DK_RedrawTank();
}

void wMain::efTankDepth_TextChange()
{
    if (!LoadFlag)
        StoreEdited(Design().DKTankDepth, Dosing::FieldValue(efTankDepth->Text()));
    // The burial depth is drawn on the tank picture.
    DK_TankPictureStale = true;
    cvTank2->Refresh(true);
    DK_DisplayInfo();
}

void wMain::efGalsPerDay_TextChange()
{
    if (!LoadFlag)
        StoreEdited(Design().DKGalsPerDay, Dosing::FieldValue(efGalsPerDay->Text()));
    DK_DisplayInfo();
}

void wMain::efTankDepth_LostFocus() { DK_Field_Tidy(efTankDepth); }

void wMain::efGalsPerDay_LostFocus() { DK_Field_Tidy(efGalsPerDay); }
