// Showing the working copies in the controls, and the units the tabs open in.
#include "core/ErrorReportingProperties.h"
#include "prefsdialog/PrefsInputs.h"
#include "prefsdialog/PrefsOptions.h"

namespace {
const char* const kPressurizedClassMenus[] = {"pmPTransPCPreV", "pmPTransPCPostV", "pmPManifoldPC", "pmPLateralPC"};
const char* const kNonPressurizedClassMenus[] = {"pmNPTransPCPreV", "pmNPTransPCPostV"};

// Code-made changes with the stores muted; the flag is left as it was found.
class Muted {
public:
    explicit Muted(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
    ~Muted() { flag_ = was_; }

private:
    bool& flag_;
    bool was_;
};
} // namespace

void Preferences::Prefs_Load()
{
    Guarded("Prefs-Pref_Load", [&](int& checkpoint) {
        SetupFlag = true;
        TempPipeData->LoadUserClasses(PrefsTemp[0]->PipeType, 0);
        TempPipeData->LoadUserClasses(PrefsTemp[1]->PipeType, 1);
        PopulatePipeMenus();
        checkpoint = 1;
        PrefsOptions::Load(*this);
        checkpoint = 2;
        for (const PrefsInputs::Input* in = PrefsInputs::Begin(); in != PrefsInputs::End(); ++in)
            PrefsInputs::Load(*this, *in);
        checkpoint = 4;
        PopulatePipeTypes();
        // Later loads (Restore Defaults, unit switches) find the file's rows in the list
        // already, with the user's edits since: they are added once.
        if (!coeffRowsLoaded_) {
            TempPipeData->LoadUserCoeff(PrefsTemp[0]->PipeCoeff_Names, PrefsTemp[0]->PipeCoeff_Values);
            coeffRowsLoaded_ = true;
            findCurrentCoeffRow();
        }
        PopulatePipeCoeff();
        stTankDefault->SetText(QStringLiteral("Current Default: ") + PrefsTemp[0]->DKDefaultTank);
        SetupFlag = false;
    });
}

void Preferences::SetMetricButtons()
{
    Guarded("Prefs-SetMetricButtons", [&](int&) {
        const int unit = cbMetricFlag->Value() ? 1 : 0;
        // The element may be selected already: the tab is switched all the same, so its
        // lists, labels and headings are those of the unit from the start.
        auto select = [unit](platform::ControlArray<platform::RadioButton>& group, const std::function<void()>& run) {
            if (group(unit)->Value())
                run();
            else
                group(unit)->SetValue(true);
        };
        select(rbPUSMetric, [&] { Switch_USM_Pressurized(unit); });
        select(rbNPUSMetric, [&] { Switch_USM_NonPressurized(unit); });
        select(rbUSMetricPipe, [&] { Switch_USM_Pipes(unit); });
    });
}

void Preferences::PopulatePipeMenus()
{
    Guarded("Prefs-PopulatePipeMenus", [&](int&) {
        for (const char* m : kPressurizedClassMenus) PrefsInputs::FillClassMenu(*this, m, P_US_MetricFlag);
        for (const char* m : kNonPressurizedClassMenus) PrefsInputs::FillClassMenu(*this, m, NP_US_MetricFlag);
        // The refilled menus show the stored classes again, and their size menus follow;
        // nothing is stored on the way.
        Muted muted(SetupFlag);
        for (const PrefsInputs::Input* in = PrefsInputs::Begin(); in != PrefsInputs::End(); ++in)
            if (in->sizeMenu) PrefsInputs::Load(*this, *in);
    });
}
