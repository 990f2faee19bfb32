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

// The catalogue may have changed, but closing the dialog never changes the open design:
// its own tank is selected again without raising the menu's handler, and a tank the
// catalogue never held (a colleague's project) is kept after the catalogue's tanks.
// Only a design whose catalogue tank the user deleted takes the first tank, as a
// choice of that tank.
void wMain::Prefs_DialogClosed()
{
    if (!pmTanks) {
        File_LoadTanks();
        return;
    }
    const QString own = Globals::SysVal ? Globals::SysVal->DKTank : QString();
    const auto rowOf = [this, &own] {
        int row = -1;
        for (size_t r = 0; r < Tanks.size(); ++r)
            if (platform::TextEquals(Tanks[r].Name, own)) row = int(r);
        return row;
    };
    const int before = rowOf();
    const bool ownOutsideCatalogue = before >= 0 && size_t(before) >= catalogueTanks_;
    const std::function<void()> change = pmTanks->Change;
    pmTanks->Change = nullptr;
    File_LoadTanks();
    int row = rowOf();
    if (row < 0 && ownOutsideCatalogue) row = AppendDesignTank();
    if (row >= 0) pmTanks->SetListIndex(row);
    pmTanks->Change = change;
    if (row < 0 && pmTanks->ListIndex() >= 0 && change) change();
}
