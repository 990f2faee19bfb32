// The Start tab's project controls: the name lines keep the window title, and the
// recent list opens, asks about or forgets its entries.
#include "LifecycleFixture.h"

#include "mainwindow/MenuBars.h"
#include "platform/widgets/Control.h"

#include <QCoreApplication>

TEST_F(Lifecycle, NameLinesKeepTheTitleAsTheyAreTyped)
{
    wMain& w = Open();
    struct Case {
        const char* one;
        const char* two;
        const char* title;
    };
    const Case cases[] = {
        {"Plant", "", "Duvaro Rozeze - Plant"},
        {"Plant", "Stage 2", "Duvaro Rozeze - Plant / Stage 2"},
        {"", "Stage 2", "Duvaro Rozeze - Stage 2"},
        {"", "", "Duvaro Rozeze"},
    };
    for (const Case& c : cases) {
        w.efProjectName1->SetText(c.one);
        w.efProjectName2->SetText(c.two);
        EXPECT_EQ(w.windowTitle(), c.title);
        EXPECT_EQ(Globals::SysVal->ProjectName, c.one);
        EXPECT_EQ(Globals::SysVal->ProjectName2, c.two);
    }
    // Typing and deleting a character leaves the project changed.
    EXPECT_TRUE(Globals::WeNeedToSaveFlag);

    // Filling the fields from a design stores nothing back.
    Globals::WeNeedToSaveFlag = false;
    w.LoadFlag = true;
    w.efProjectName1->SetText("Loaded");
    w.LoadFlag = false;
    EXPECT_EQ(Globals::SysVal->ProjectName, "");
    EXPECT_FALSE(Globals::WeNeedToSaveFlag);
    // Leaving the field takes its text whatever the flag said.
    w.efProjectName1_LostFocus();
    EXPECT_EQ(Globals::SysVal->ProjectName, "Loaded");
    EXPECT_TRUE(Globals::WeNeedToSaveFlag);
}

TEST_F(Lifecycle, RecentEntriesWhoseFilesAreGoneAreSaidSo)
{
    wMain& w = Open();
    MB_Main().UpdateEnabled();
    EXPECT_FALSE(w.FileOpenRecent()->Enabled()) << "no recent projects yet";
    Globals::SysVal->ProjectName = "Kept";
    const QString kept = projects.filePath("kept.kvkp");
    ASSERT_TRUE(w.File_Write(kept));
    w.Recents_AddToList(kept);
    w.Recents_AddToList(projects.filePath("moved.kvkp"));
    ASSERT_EQ(w.lbRecents->ListCount(), 2);
    MB_Main().UpdateEnabled();
    EXPECT_TRUE(w.FileOpenRecent()->Enabled());

    // With no row selected the Open button has nothing to open.
    w.lbRecents->SetListIndex(-1);
    EXPECT_FALSE(w.pbOpen->Enabled());
    w.lbRecents->DoubleClick();
    w.lbRecents->KeyDown(QString(QChar(platform::Keys::Backspace)));
    EXPECT_EQ(w.lbRecents->ListCount(), 2);
    EXPECT_TRUE(dialogs->asked.empty());

    struct Case {
        const char* how;
        std::function<void()> open;
        int answer;            // to "File Missing": 1 Browse..., 0 Cancel
        QStringList asked;
    };
    const QString missing = "message:File Missing";
    const Case cases[] = {
        {"double click, cancel", [&] { w.lbRecents->DoubleClick(); }, 0, {missing}},
        {"double click, browse", [&] { w.lbRecents->DoubleClick(); }, 1, {missing, "open:"}},
        {"open button, cancel", [&] { w.pbOpen->Push(); }, 0, {missing}},
        {"open recent menu, cancel",
         [&] {
             w.FileOpenRecent()->Item(0)->Trigger();
             QCoreApplication::processEvents();
         },
         0,
         {missing}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        w.lbRecents->SetListIndex(0); // moved.kvkp, the newest
        EXPECT_TRUE(w.pbOpen->Enabled());
        dialogs->asked.clear();
        dialogs->push(c.answer);
        c.open();
        EXPECT_EQ(Asked(), c.asked);
        if (!dialogs->asked.empty()) {
            EXPECT_EQ(dialogs->asked[0].message.explanation,
                      "The chosen file is either missing or has been moved.  You may cancel or browse for the file.");
            EXPECT_EQ(dialogs->asked[0].message.icon, 1);
        }
        EXPECT_EQ(w.lbRecents->ListCount(), 2) << "the entry stays";
        EXPECT_EQ(Globals::OpenSaveFileName, Globals::UntitledName);
    }

    // An entry whose file is there opens at once, and the list comes back unselected.
    dialogs->asked.clear();
    w.lbRecents->SetListIndex(1);
    w.lbRecents->DoubleClick();
    EXPECT_TRUE(dialogs->asked.empty());
    EXPECT_FALSE(w.pbOpen->Enabled());
    EXPECT_EQ(Globals::OpenSaveFilePath, kept);
    EXPECT_EQ(w.Recents[0].Path, kept);

    // Backspace forgets the selected entry, in the list, the menu and the file.
    w.lbRecents->SetListIndex(1);
    EXPECT_FALSE(w.lbRecents->KeyDown(QString(QChar(platform::Keys::Backspace))));
    ASSERT_EQ(w.lbRecents->ListCount(), 1);
    EXPECT_EQ(w.lbRecents->Cell(0, 0), "kept.kvkp");
    EXPECT_FALSE(Contents(prefs::RecentsFilePath()).contains("moved.kvkp"));
    EXPECT_EQ(reports, 0);
}

TEST_F(Lifecycle, StartTabButtonsRunTheFileCommands)
{
    wMain& w = Open();
    w.efProjectName1->SetText("Plant");
    dialogs->push(2); // Don't Save
    w.pbNew->Push();
    EXPECT_EQ(Globals::SysVal->ProjectName, "");
    EXPECT_EQ(Asked(), QStringList{"message:Do you want to save the changes to \"Untitled.kvkp\"?"});

    dialogs->asked.clear();
    w.pbBrowse->Push();
    EXPECT_EQ(Asked(), QStringList{"open:"});
    EXPECT_TRUE(w.HasMenuHandler("FileNew"));
    EXPECT_TRUE(w.HasMenuHandler("FileOpen"));
    EXPECT_TRUE(w.HasMenuHandler("FileSave"));
    EXPECT_TRUE(w.HasMenuHandler("FileSaveAs"));
}
