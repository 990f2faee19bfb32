// The whole design record into the window's controls, with the design-input
// handlers muted, then one validation and calculation for what is shown.
#include "mainwindow/wMain.h"

#include "core/CalcOperatingPoint.h"
#include "core/ErrorReportingProperties.h"
#include "core/Exceptions.h"
#include "core/Globals.h"
#include "core/PipeClassType.h"
#include "core/SystemType.h"
#include "mainwindow/DesignInputs.h"

namespace {

// The menu shows what the design holds: a text the menu lacks becomes an extra row
// rather than another row being shown.
void SelectStored(platform::PopupMenu* menu, const QString& text)
{
    int row = Globals::FindPopIndex(text, menu, -1);
    if (row < 0 && !text.isEmpty()) {
        menu->AddRow(text);
        row = menu->ListCount() - 1;
    }
    menu->SetListIndex(row);
}

// The box shows the decimal text of the value, and selects the row that reads the same.
void ShowInCombo(platform::ComboBox* box, const QString& text)
{
    box->SetText(text);
    const int row = Globals::FindPopIndex(text, box, -1);
    box->SetListIndex(row);
    if (row < 0) box->SetText(text);
}

QString Whole(float v) { return Globals::FormatDecimal(platform::StrF(v), 0); }

} // namespace

void wMain::Params_ShowTitle() { Window_SetTitle(); }

void wMain::Params_Load()
{
    Guarded("Params_Load", [&](int& checkpoint) {
        const bool callerMuted = LoadFlag;
        LoadFlag = true;
        Setup_USMetric();
        // Warning texts and help tags follow the unit system of the design being shown.
        if (helpMetricFlag_ != Globals::MetricFlag) Setup_Help();
        const SystemType& s = designinput::Design();
        efProjectName1->SetText(s.ProjectName);
        efProjectName2->SetText(s.ProjectName2);
        Params_ShowTitle();
        Params_LoadDosing();
        Params_LoadTank();
        if (PressurizedFlag) {
            Params_LoadShared();
            Params_LoadPressurized();
        } else {
            checkpoint = 1;
            Params_LoadShared();
            efManifoldLift->SetText(platform::StrF(s.DischargeLift));
            efDesignFlowRate->SetText(platform::StrF(s.DesignFlow));
        }
        SelectStored(pmFlowmeter, s.Flowmeter);
        efAddon->SetText(platform::StrF(s.Addon));
        efAddonLbl->SetText(s.AddonLbl);
        // The closing checks and the tank volumes run unmuted, as after any load; the
        // caller's muting then holds on, so refills after this load store nothing.
        LoadFlag = false;
        Results_Clear();
        Check_Parameters();
        DK_ShowLoadedDesign();
        LoadFlag = callerMuted;
    });
}

void wMain::Params_LoadDosing()
{
    const SystemType& s = designinput::Design();
    rbDosing(s.DKDosing == 0 ? 0 : 1)->SetValue(true);
    cbDDSingleFloat->SetValue(s.DKDDSingleFloat == 1);
    cbDDROFloat->SetValue(s.DKDDROFloat != 0);
    cbTDROFloat->SetValue(s.DKTDROFloat != 0);
    cbTDOverrideFloat->SetValue(s.DKTDOverrideFloat != 0);
    cbColdWeather->SetValue(s.DKColdWeather != 0);
    if (s.DKColdWeather == 1 || s.DKColdWeather == 2) rbColdWeather(s.DKColdWeather - 1)->SetValue(true);
    cbAnalogTimer->SetValue(s.DKAnalogTimer != 0);
    cbEXSB->SetValue(s.DKExternalSpliceBox != 0);
}

// The design's tank, taken into the tank list when the catalogue lacks it.
void wMain::Params_LoadTank()
{
    const SystemType& s = designinput::Design();
    // Names are compared as the catalogue's user sees them, without letter case; the
    // last equal name wins.
    int found = -1;
    for (size_t i = 0; i < Tanks.size(); ++i)
        if (platform::TextEquals(Tanks[i].Name, s.DKTank)) found = int(i);
    if (found < 0) found = AppendDesignTank();
    pmTanks->SetListIndex(found);
    pmQTM->SetListIndex(Globals::FindPopIndex(s.DKQTM, pmQTM, 0));
    efReserve->SetText(Whole(s.DKTankReserve));
    efSurge->SetText(Whole(s.DKTankSurge));
    const int32_t depthPlaces = Globals::RoundFlag;
    efHWA->SetText(Globals::FormatDecimal(platform::StrF(s.DKFloatHWA), depthPlaces));
    efPumpOn->SetText(Globals::FormatDecimal(platform::StrF(s.DKFloatOn), depthPlaces));
    efPumpOff->SetText(Globals::FormatDecimal(platform::StrF(s.DKFloatOff), depthPlaces));
    efPumpRO->SetText(Globals::FormatDecimal(platform::StrF(s.DKFloatRO), depthPlaces));
    efGalsPerDay->SetText(Whole(s.DKGalsPerDay));
    efTankDepth->SetText(Whole(s.DKTankDepth));
    const int timerRow = Globals::FindPopIndex(QString::number(s.DKTimer), pmTimerDose, -1);
    if (timerRow >= 0) pmTimerDose->SetListIndex(timerRow);
}

void wMain::Params_LoadPipe(platform::PopupMenu* classMenu, const QString& pipeClass, platform::PopupMenu* sizeMenu,
                            const QString& size)
{
    if (!Globals::PipeData) throw NilObjectException(QStringLiteral("The pipe catalogue is not loaded."));
    SelectStored(classMenu, pipeClass);
    Globals::PipeData->SetSizeMenu(sizeMenu, classMenu->Text(), Globals::MetricFlag);
    SelectStored(sizeMenu, size);
}

// The inputs both system types share, up to the lift.
void wMain::Params_LoadShared()
{
    const SystemType& s = designinput::Design();
    SelectStored(pmDischSize, s.DischSize);
    efTransLenPreV->SetText(platform::StrF(s.TransLengthPreV));
    Params_LoadPipe(pmTransPCPreV, s.TransPCPreV, pmTransSizePreV, s.TransSizePreV);
    pmValveModel->DeleteAllRows();
    pmValveModel->AddRows(ValveModels());
    SelectStored(pmValveModel, s.ValveModel);
    // Without a valve there is no line after it: the disabled field shows the 0 the
    // design computes with, while the record keeps the length it was given.
    efTransLenPostV->SetText(Hydraulics::NoValve(s.ValveModel) ? QStringLiteral("0") : platform::StrF(s.TransLengthPostV));
    Params_LoadPipe(pmTransPCPostV, s.TransPCPostV, pmTransSizePostV, s.TransSizePostV);
}

void wMain::Params_LoadPressurized()
{
    const SystemType& s = designinput::Design();
    efManifoldLift->SetText(platform::StrF(s.ManifoldLift));
    efManifoldLength->SetText(platform::StrF(s.ManifoldLength));
    Params_LoadPipe(pmManifoldPC, s.ManifoldPC, pmManifoldSize, s.ManifoldSize);
    efLateralsPerCell->SetText(QString::number(s.LateralsPerCell));
    efLateralLength->SetText(platform::StrF(s.LateralLength));
    Params_LoadPipe(pmLateralPC, s.LateralPC, pmLateralSize, s.LateralSize);
    // The size's own text ("1/8", "3.20") is shown when it is the size the design computes with.
    const bool asText = !s.OrificeSizeStr.isEmpty() && Globals::FractionValue(s.OrificeSizeStr) == s.OrificeSize;
    ShowInCombo(cboOrificeSize, asText ? s.OrificeSizeStr : platform::StrF(s.OrificeSize));
    ShowInCombo(cboOrificeSpacing, platform::StrF(s.OrificeSpacing));
    ShowInCombo(cboResidualHead, platform::StrF(s.ResidualHead));
}
