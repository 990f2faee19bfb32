// The recent-files list on the main window: the list (wMain::Recents) and its file
// are kept by project::RecentFiles; this shows them in the Start tab's list box and
// in File > Open Recent, and runs the Open Recent items.
#include "core/Globals.h"
#include "mainwindow/wMain.h"
#include "project/RecentFiles.h"

#include <QCoreApplication>
#include <QTimer>

namespace {
// A store working on the window's own list, telling its failures within the window.
struct Store {
    explicit Store(wMain* w) : files(w->Recents)
    {
        files.Version = QCoreApplication::applicationVersion();
        files.Parent = w;
    }
    project::RecentFiles files;
};
} // namespace

void wMain::lbRecents_Open() { Recents_LoadList(); }

void wMain::Recents_LoadList()
{
    Store(this).files.Recents_LoadList();
    Recents_Show();
}

void wMain::Recents_WriteList() { Store(this).files.Recents_WriteList(); }

void wMain::Recents_AddToList(const QString& path)
{
    const QString description = Globals::SysVal ? project::RecentDescription(*Globals::SysVal) : QStringLiteral(" - ");
    Store(this).files.Recents_AddToList(path, description);
    Recents_Show();
}

void wMain::Recents_Delete(int32_t index)
{
    Store(this).files.Recents_Delete(index);
    Recents_Show();
}

void wMain::Recents_Clear() { Store(this).files.Recents_Clear(); }

void wMain::Recents_Show()
{
    const Store store(this);
    if (lbRecents) {
        lbRecents->DeleteAllRows();
        for (const project::RecentListRow& row : store.files.ListRows()) {
            lbRecents->AddRow(QStringList{row.File, row.ProjectName});
            lbRecents->SetRowTag(lbRecents->LastIndex(), row.Tag);
        }
        // Refilled rows are unselected, and the Open button opens the selected one.
        if (pbOpen) pbOpen->SetEnabled(lbRecents->ListIndex() >= 0);
    }
    platform::MenuItem* submenu = FileOpenRecent();
    if (!submenu) return;
    submenu->RemoveAll();
    for (const project::RecentMenuRow& row : store.files.MenuRows()) {
        auto item = std::make_unique<platform::MenuItem>(row.Name, row.Text, false);
        item->Tag = row.Tag;
        const QString name = row.Name;
        // The chosen item is rebuilt by what it does, so the work runs after the menu has let go of it.
        item->Action = [this, name] {
            QTimer::singleShot(0, this, [this, name] { RecentMenu_Action(name); });
            return false;
        };
        submenu->Append(std::move(item));
    }
}

bool wMain::RecentMenu_Action(const QString& itemName)
{
    if (itemName == project::RecentClearName) {
        Recents_Clear();
        Recents_WriteList();
        Recents_LoadList();
    } else if (itemName != project::RecentSeparatorName) {
        const QString path = Store(this).files.PathOfMenuItem(itemName);
        if (!path.isEmpty() && OpenRecentProject) OpenRecentProject(path);
    }
    return false;
}
