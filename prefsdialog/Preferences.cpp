// The dialog's life: opening builds the working copies from the files and fills
// every tab; OK hands them to the program and rewrites the files; however it
// closes, the main window reloads its tank catalogue.
#include "prefsdialog/Preferences.h"
#include "prefsdialog/PrefsInputs.h"
#include "prefsdialog/PrefsOptions.h"

#include "core/ErrorReportingProperties.h"
#include "core/Globals.h"
#include "prefs/PrefDefaults.h"

#include <QPointer>

namespace {
// The single open dialog lives in a function-local static. QPointer becomes null by itself when
// the dialog object is destroyed, so Existing() never hands back a deleted dialog.
QPointer<Preferences>& openDialog()
{
    static QPointer<Preferences> d;
    return d;
}
} // namespace

Preferences::Preferences()
{
    // The newest dialog built takes the slot, replacing any dialog registered before it.
    openDialog() = this;
    setObjectName(QStringLiteral("Preferences"));
    setWindowTitle(QStringLiteral("Preferences"));
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    SetContentSize(714, 496, true);
    CreateControls();
    // Handlers are attached only after the layout tables have set starting values, such as a radio
    // button marked "on" or a popup's first row. A value set from code raises its handler at once,
    // so attaching first would run handlers on half-built controls.
    AttachHandlers();
    Open = [this] { Event_Open(); };
    Close = [this] { Event_Close(); };
}

Preferences::~Preferences()
{
    // The slot is cleared only while it still names this dialog, so destroying an older dialog
    // does not hide a newer one.
    if (openDialog() == this) openDialog() = nullptr;
}

Preferences* Preferences::Existing() { return openDialog().data(); }

void Preferences::Event_Open()
{
    Guarded("Prefs-Open", [&](int&) {
        SetHelpTags();
        // Fresh working copies on every opening: edits left from an earlier opening, or dropped by
        // Cancel, never carry over.
        PrefsTemp = {std::make_shared<PrefType>(), std::make_shared<PrefType>()};
        TempPipeData = std::make_shared<PipeClassType>();
        // The limit is measured on a freshly made PipeClassType, before any file rows join. With
        // six built-in names it is 5, so rows 0 to 5 stay read-only and cannot be deleted.
        MaxDefaultCoeffs = int32_t(TempPipeData->PipeCoeff_Names.size()) - 1;
        // The rows are cleared before they are added, so opening the dialog again does not list
        // the vault names twice.
        pmQTM->DeleteAllRows();
        pmQTM->AddRows(VaultNames);
        Prefs_ReadFile();
        SetMetricButtons();
        // The coefficient list is filled only after the file is read, because the current
        // coefficient comes from PrefsTemp.
        PopulatePipeCoeff();
        Tanks_ReadFile();
        PopulateTanks();
    });
}

void Preferences::Event_Close()
{
    // Existing() stops returning this dialog as soon as it closes, even while the object lives on.
    // Closed then runs last, after anything OK has written.
    if (openDialog() == this) openDialog() = nullptr;
    if (Closed) Closed();
}

void Preferences::pbOK_Action()
{
    // Inputs are tidied first, so the values handed over and written are the tidied ones.
    PrefsInputs::TidyAll(*this);
    PrefsOptions::Tidy(*this);
    // This must come before Prefs_WriteFile, which writes Globals::PrefValues rather than the
    // working copies.
    Prefs_TempToPerm();
    Prefs_WriteFile();
    Tanks_WriteFile();
    close();
}

void Preferences::pbCancel_Action() { close(); }

void Preferences::pbDefaults_Action()
{
    // Text still being typed is kept before the defaults are applied and Prefs_Load refreshes the
    // controls from PrefsTemp.
    takeTypedCells();
    SetDefaults(TabPanel1->Value());
    Prefs_Load();
}

// Index 5 is the Tanks tab, and SetDefaults has no branch for it.
void Preferences::TabPanel1_Change() { pbDefaults->SetEnabled(TabPanel1->Value() != 5); }

void Preferences::SetDefaults(int32_t tab)
{
    Guarded("Prefs-SetDefaults", [&](int& checkpoint) {
        checkpoint = 1;
        // A tab of -1 restores both records here and the coefficient on the Pipes tab. It never
        // asks about units.
        if (tab == -1 || tab == 0 || tab == 1) Globals::Setup_PrefDefaults(PrefsTemp, tab, -1);
        if (tab == 2 || tab == 3) {
            checkpoint = 2;
            const int32_t unit = tab == 2 ? P_US_MetricFlag : NP_US_MetricFlag;
            const QString units = unit == 0 ? QStringLiteral("US") : QStringLiteral("Metric");
            const int answer = Globals::DisplayMessage(
                QStringLiteral("Restore defaults for %1 values, or both?").arg(units),
                QStringLiteral("This will restore the default values."), units, QStringLiteral("Cancel"),
                QStringLiteral("Both"), 0, this);
            // Answer 1 restores only the element the tab shows, and 2 restores both (-1). Any
            // other answer changes nothing.
            if (answer == 1) Globals::Setup_PrefDefaults(PrefsTemp, tab, unit);
            if (answer == 2) Globals::Setup_PrefDefaults(PrefsTemp, tab, -1);
        }
        if (tab == -1 || tab == 4) {
            checkpoint = 3;
            // The first built-in coefficient becomes current, even when its row is selected already.
            lbPipeCoeff->SetListIndex(0);
            lbPipeCoeff_Change();
        }
    });
}

namespace {
using F = QString PrefType::*;
// Settings that belong to record 0 alone: the metric record keeps its own on OK.
const F kRecordZeroOnly[] = {
    &PrefType::Update, &PrefType::MetricFlag, &PrefType::PressurizedFlag, &PrefType::ProjectType,
    &PrefType::PipeCoeff_CurrentName, &PrefType::PipeCoeff_CurrentValue, &PrefType::DKDosing,
    &PrefType::DKAnalogTimer, &PrefType::DKColdWeather, &PrefType::DKDefaultTank, &PrefType::DKFloatHWA,
    &PrefType::DKFloatOn, &PrefType::DKFloatOff, &PrefType::DKFloatRO, &PrefType::DKTankSurge,
    &PrefType::DKTankReserve, &PrefType::DKGalsPerDay, &PrefType::DKTimer, &PrefType::DKTankDepth, &PrefType::DKQTM,
    &PrefType::DKDDSingleFloat, &PrefType::DKDDROFloat, &PrefType::DKTDROFloat, &PrefType::DKTDOverrideFloat,
    &PrefType::DKRoundFlag, &PrefType::dkexternalsplicebox};
// Never handed over: the dialog shows them nowhere, and the coefficient rows go to the file from the list.
const F kNeverCommitted[] = {&PrefType::NPManifoldLength, &PrefType::DKWOOverride, &PrefType::DKFloatAssembly};
} // namespace

// Hands the working records over by copying into the program's existing record objects.
void Preferences::Prefs_TempToPerm()
{
    Guarded("Prefs-Prefs_TempToPerm", [&](int& checkpoint) {
        for (size_t e = 0; e < 2; ++e) {
            checkpoint = 1;
            auto& target = Globals::PrefValues[e];
            // A missing program record is created first, so the copy always has a target.
            if (!target) target = std::make_shared<PrefType>();
            // A snapshot taken before the copy lets the fields that must not change be put back
            // afterwards.
            const PrefType before = *target;
            checkpoint = 2;
            *target = *PrefsTemp[e]; // the records stay the same objects; classes are copied, never shared
            // The coefficient lists of the working records never reach the program; the rows go to
            // the file from TempPipeData.
            target->PipeCoeff_Names = before.PipeCoeff_Names;
            target->PipeCoeff_Values = before.PipeCoeff_Values;
            for (F f : kNeverCommitted) (*target).*f = before.*f;
            // Only the metric record (e == 1) keeps its own program-wide settings; record 0 takes
            // the dialog's values.
            if (e == 1)
                for (F f : kRecordZeroOnly) (*target).*f = before.*f;
        }
    });
}

void Preferences::SetHelpTags()
{
    struct Tag {
        const char* control;
        int index;
        const char* text;
    };
    // An index of -1 names a single control; 0 or 1 names one element of a radio button array.
    static const Tag tags[] = {
        {"pbDefaults", -1, "This button will restore the default selections to current tab.  This will not delete any user entered pipe types, sizes, or coefficients."},
        {"pbCancel", -1, "This button will close the Preferences window without saving any changes that were made."},
        {"pbOK", -1, "This button will close the Preferences window and save all changes."},
        {"cbUpdate", -1, "If you check this box, Duvaro Rozeze will automatically check to see if there are any updates.  An Internet connection is required for this to work."},
        {"cbMetricFlag", -1, "Checking this box change all parameters, calculations and charts to use metric units."},
        {"rbPressurized", 0, "You may select whether Duvaro Rozeze comes up in pressurized or non-pressurized format."},
        {"rbProjectType", 0, "Rozeze which project type will be the default."},
        {"rbPUSMetric", 0, "Zozidoing this radio button will display the defaults for US units (feet/gallons)."},
        {"rbPUSMetric", 1, "Zozidoing this radio button will display the defaults for Metric units (meters/Liters)."},
        {"rbNPUSMetric", 0, "Zozidoing this radio button will display the defaults for US units (feet/gallons)."},
        {"rbNPUSMetric", 1, "Zozidoing this radio button will display the defaults for Metric units (meters/Liters)."},
        {"lbPipeType", -1, "This box displays user-entered pipe types/classes."},
        {"bbPipeTypeAdd", -1, "Clicking this button will add a new pipe type/class to the above list."},
        {"bbPipeTypeDel", -1, "Clicking this button will delete the selected pipe type/class from the above list."},
        {"lbPipeSize", -1, "This box displays user-entered pipe sizes for the selected pipe type/class from the list on the left."},
        {"bbPipeSizeAdd", -1, "Clicking this button will add a new pipe size to the above list."},
        {"bbPipeSizeDel", -1, "Clicking this button will delete the selected pipe size from the above list."},
        {"lbPipeCoeff", -1, "This box displays and allows selecting various pipe coefficients."},
        {"bbPipeCoeffAdd", -1, "Clicking this button will add a new pipe coefficient to the above list."},
        {"bbPipeCoeffDel", -1, "Clicking this button will delete the selected pipe coefficient from the above list."},
        {"stCurrentCoeff", -1, "This is the currently selected pipe coefficient.  This value will be used in all pipe head loss calculations."},
        {"stCurrentCoefflbl", -1, "This is the currently selected pipe coefficient.  This value will be used in all pipe head loss calculations."},
        {"rbUSMetricPipe", 0, "Zozidoing this radio button will display the pipe types and sizes for US units (feet/gallons)."},
        {"rbUSMetricPipe", 1, "Zozidoing this radio button will display the pipe types and sizes for Metric units (meters/Liters)."},
    };
    Guarded("Prefs-SetHelpTags", [&](int&) {
        // Every control named in the table must exist, because the result of Find is used without
        // a check.
        for (const Tag& t : tags) Find(QString::fromLatin1(t.control), t.index)->SetHelpTag(QString::fromUtf8(t.text));
    });
}
