// The Preferences command and what closing the dialog brings to the main window.
#include "core/Globals.h"
#include "core/SystemType.h"
#include "mainwindow/MenuBars.h"
#include "mainwindow/wMain.h"
#include "platform/Text.h"
#include "prefsdialog/Preferences.h"

#include <QPointer>

bool wMain::_Prefs_Action()
{
    Preferences* d = Preferences::Existing();
    if (!d) {
        d = new Preferences;
        d->setAttribute(Qt::WA_DeleteOnClose);
        d->SetMenuBar(&MB_Prefs());
        // The dialog may outlive this window when the program quits.
        d->Closed = [self = QPointer<wMain>(this)] {
            if (self) self->Prefs_DialogClosed();
        };
        d->OpenWindow();
    }
    d->show();
    d->raise();
    d->activateWindow();
    return true;
}

// The catalogue may have changed, but the open design keeps its values: its own tank is
// selected again without raising the menu's handler. Only a design whose tank is gone
// from the catalogue takes the first tank, as a choice of that tank.
void wMain::Prefs_DialogClosed()
{
    if (!pmTanks) {
        File_LoadTanks();
        return;
    }
    const std::function<void()> change = pmTanks->Change;
    pmTanks->Change = nullptr;
    File_LoadTanks();
    const QString own = Globals::SysVal ? Globals::SysVal->DKTank : QString();
    int row = -1;
    for (int r = 0; r < pmTanks->ListCount() && row < 0; ++r)
        if (platform::TextEquals(pmTanks->List(r), own)) row = r;
    if (row >= 0) pmTanks->SetListIndex(row);
    pmTanks->Change = change;
    if (row < 0 && pmTanks->ListIndex() >= 0 && change) change();
}
