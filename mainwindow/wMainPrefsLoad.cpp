// A new design from the preferences, at start-up and on New. The unit system and
// the system type come first: they choose the record the inputs come from and
// whether the non-pressurized defaults apply. The copies themselves are prefs/'s.
#include "core/ErrorReportingProperties.h"
#include "core/Globals.h"
#include "core/PipeClassType.h"
#include "mainwindow/wMain.h"
#include "platform/Text.h"
#include "prefs/NewDesign.h"

namespace {
const PrefType& general()
{
    if (!Globals::PrefValues[0] || !Globals::PrefValues[1])
        throw NilObjectException(QStringLiteral("The preference records do not exist."));
    return *Globals::PrefValues[0];
}
} // namespace

void wMain::Prefs_Load()
{
    Guarded("Prefs_Load", [&](int&) {
        const PrefType& us = general();
        Globals::MetricFlag = prefs::WholeNumber(us.MetricFlag);
        // Selecting the button runs the system type switch at once, which sets PressurizedFlag.
        const int32_t type = prefs::WholeNumber(us.PressurizedFlag);
        platform::RadioButton* button = rbPressurized(type);
        if (!button) throw OutOfBoundsException(QStringLiteral("There is no system type %1.").arg(type));
        button->SetValue(true);
        efProjectName1->SetText(QString());
        efProjectName2->SetText(QString());
        // While the window opens the fields' handlers store nothing, and a new design has no names.
        if (Globals::SysVal) {
            Globals::SysVal->ProjectName.clear();
            Globals::SysVal->ProjectName2.clear();
        }
        Window_SetTitle();
        Setup_USMetric();
        if (!Globals::PipeData) throw NilObjectException(QStringLiteral("The pipe catalogue does not exist."));
        Globals::PipeData->LoadUserClasses(us.PipeType, 0);
        Globals::PipeData->LoadUserClasses(Globals::PrefValues[1]->PipeType, 1);
        Setup_PopulatePipeMenus();
        Globals::PipeData->LoadUserCoeff(us.PipeCoeff_Names, us.PipeCoeff_Values);
        CurrentCoeff = platform::SngVal(us.PipeCoeff_CurrentValue);
        if (!Globals::SysVal) throw NilObjectException(QStringLiteral("The design record does not exist."));
        prefs::ApplyDesignDefaults(Globals::PrefValues, Globals::MetricFlag, PressurizedFlag, *Globals::SysVal);
        // Until the designer names a default tank, a new design starts on the catalogue's
        // first one rather than on a blank tank of no size.
        if (Globals::SysVal->DKTank.isEmpty() && !Tanks.empty()) Globals::SysVal->DKTank = Tanks.front().Name;
        Globals::RoundFlag = prefs::WholeNumber(us.DKRoundFlag);
        Params_Load();
    });
}
