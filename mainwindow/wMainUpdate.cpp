// The update checker's way in from the main window.
#include "core/ErrorReportingProperties.h"
#include "mainwindow/wMain.h"
#include "update/ui/UpdateWindows.h"

void wMain::AutoUpdate_CheckForUpdates(bool automatic)
{
    Guarded("wMain-AutoUpdate_CheckforUpdates", [&](int&) {
        if (AutoUpdate && AutoUpdate->IsRunning()) return; // one check at a time
        AutoUpdate = update::MakeChecker();
        // Held here as well: the checker must live until its check returns.
        const std::shared_ptr<cAutoUpdate> checker = AutoUpdate;
        checker->CheckVersion(UpdateNames, this, automatic);
    });
}

bool wMain::_HelpCheckForUpdates_Action()
{
    AutoUpdate_CheckForUpdates(false);
    return true;
}
