// Switching between a pressurized and a non-pressurized system: the tab is laid
// out anew, the badges follow their fields, and the design is shown and computed.
#include "mainwindow/wMain.h"

#include "core/ErrorReportingProperties.h"
#include "core/Globals.h"
#include "platform/widgets/Events.h"

void wMain::rbPressurized_Action(int index)
{
    // The system type is saved with the project: the user's switch is an edit.
    if (!platform::CodeChange::Active()) Globals::WeNeedToSaveFlag = true;
    PressurizedFlag = index == 0;
    Setup_Pressurized();
    // dosing: the package summary (DK_DisplayInfo) names the system type; refresh it here.
}

void wMain::Setup_Pressurized()
{
    Guarded("Setup_Pressurized", [&](int&) {
        Setup_Locations();
        Setup_Help();
        Params_Load();
        Check_Parameters();
    });
}
