// The recent-files list as the main window shows it: the Start tab's list box and
// File > Open Recent follow the file after every change.
#include "mainwindow/wMain.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "prefs/PrefsIdentity.h"
#include "core/Globals.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Fixture: each test gets its own empty temporary preferences folder, so the recents file starts
// out absent. It also gets a blank system record whose project names the list rows copy.
class RecentsWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Folders::SetPreferencesFolder(prefsDir.path());
        Globals::SysVal = std::make_shared<SystemType>();
    }
    void TearDown() override
    {
        // Clears the folder override and resets the globals, so the next test's folder and system
        // record start from nothing.
        platform::Folders::SetPreferencesFolder(QString());
        Globals::ResetForTests();
    }
    // Builds one "Name=Text" string per File > Open Recent item, in menu order; if the submenu is
    // null the list comes back empty.
    QStringList MenuTexts(wMain& w) const
    {
        QStringList texts;
        platform::MenuItem* sub = w.FileOpenRecent();
        for (int i = 0; sub && i < sub->Count(); ++i) texts << sub->Item(i)->Name + "=" + sub->Item(i)->Text();
        return texts;
    }
    QTemporaryDir prefsDir;
    QTemporaryDir projects;
    platform::ScopedScriptedDialogs dialogs;
};

TEST_F(RecentsWindow, ListBoxAndMenuFollowTheFile)
{
    wMain w;
    ASSERT_NE(w.FileOpenRecent(), nullptr);
    w.Recents_LoadList();
    // With no recents file in the fresh folder, loading gives zero list rows and zero menu items.
    EXPECT_EQ(w.lbRecents->ListCount(), 0);
    EXPECT_EQ(w.FileOpenRecent()->Count(), 0);

    Globals::SysVal->ProjectName = "Lakeview";
    Globals::SysVal->ProjectName2 = "Lot 7";
    // The project names in the system record at the moment of each add become that row's second
    // column, written "ProjectName - ProjectName2" even when the second name is empty.
    w.Recents_AddToList(projects.filePath("a.kvkp"));
    Globals::SysVal->ProjectName = "Hilltop";
    Globals::SysVal->ProjectName2 = "";
    w.Recents_AddToList(projects.filePath("b.kvkp"));

    // The newest add comes first: b.kvkp is row 0 and a.kvkp row 1. Each row tag holds the row
    // index, menu items are named RM0, RM1… and are followed by the separator and the clear
    // command, and each item's tag holds the full path.
    ASSERT_EQ(w.lbRecents->ListCount(), 2);
    EXPECT_EQ(w.lbRecents->Cell(0, 0), "b.kvkp");
    EXPECT_EQ(w.lbRecents->Cell(0, 1), "Hilltop - ");
    EXPECT_EQ(w.lbRecents->Cell(1, 1), "Lakeview - Lot 7");
    EXPECT_EQ(w.lbRecents->RowTag(1).toInt(), 1);
    EXPECT_EQ(MenuTexts(w), (QStringList{"RM0=b.kvkp", "RM1=a.kvkp", "FileRecentSep=-", "FileRecentsClear=Clear Recents"}));
    EXPECT_EQ(w.FileOpenRecent()->Item(1)->Tag.toString(), projects.filePath("a.kvkp"));

    // A second window reads the same list from the file when its list box opens.
    wMain other;
    other.lbRecents_Open();
    EXPECT_EQ(other.lbRecents->ListCount(), 2);

    // Deleting row 0 drops b.kvkp and renumbers the rest, so a.kvkp becomes RM0, and no dialog is
    // asked.
    w.Recents_Delete(0);
    EXPECT_EQ(MenuTexts(w), (QStringList{"RM0=a.kvkp", "FileRecentSep=-", "FileRecentsClear=Clear Recents"}));
    EXPECT_TRUE(dialogs->asked.empty());
}

TEST_F(RecentsWindow, OpenRecentItemsOpenByPathAndClear)
{
    wMain w;
    QStringList opened;
    // Records each path the window asks to open instead of opening a project.
    w.OpenRecentProject = [&opened](const QString& path) { opened << path; };
    w.Recents_AddToList(projects.filePath("a.kvkp"));
    w.Recents_AddToList(projects.filePath("sub/a.kvkp"));

    // Choosing an item works once the menu has let go of it.
    w.FileOpenRecent()->Item(1)->Trigger();
    // Trigger only queues the open, and processEvents runs it. The item's tag path, not its text,
    // picks the file, since both items read a.kvkp.
    EXPECT_TRUE(opened.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(opened, QStringList{projects.filePath("a.kvkp")});

    // The separator is not a command: RecentMenu_Action returns false for it and nothing more is
    // opened.
    EXPECT_FALSE(w.RecentMenu_Action("FileRecentSep"));
    EXPECT_EQ(opened.size(), 1);

    w.FileOpenRecent()->Find("FileRecentsClear")->Trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(w.FileOpenRecent()->Count(), 0);
    EXPECT_EQ(w.lbRecents->ListCount(), 0);
    EXPECT_TRUE(w.Recents.empty());
    // Clear empties the menu, the list box and the in-memory list, yet the recents file still
    // exists afterward.
    EXPECT_TRUE(QFile::exists(prefs::RecentsFilePath()));
}
