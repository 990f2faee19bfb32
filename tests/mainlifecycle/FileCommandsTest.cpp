// New, Open, Save, Save As and closing with the unsaved-changes question: what each
// answer does, where the project's file goes, and that nothing is lost on the way.
#include "LifecycleFixture.h"

#include "project/ProjectFile.h"

#include <QFileInfo>

namespace {
using Answers = std::vector<platform::ScriptedDialogs::Answer>;

// The question every leaving path must show. It names the untitled file even when the design has
// no file name yet, as the New test further down checks.
const QString kQuestion = QStringLiteral("Do you want to save the changes to \"Untitled.kvkp\"?");
} // namespace

// Every way of leaving an edited design asks the one question; what it then does
// depends only on the answer.
TEST_F(Lifecycle, UnsavedChangesQuestionDecidesForNewOpenAndClose)
{
    enum Caller { New, OpenFile, Close };
    // Each case scripts its answers in the order the dialogs ask for them; as the case names show,
    // 0 is Cancel, 1 is Save and 2 is Don't Save.
    struct Case {
        const char* name;
        Caller caller;
        Answers answers; // the question, then the save dialog (when Save), then the open dialog
        bool goesOn;
        bool savedAs; // the design was written to saved.kvkp
    };
    const QString saved = projects.filePath("saved.kvkp");
    // This path lies in a subfolder the test never creates, so writing there fails; the "write
    // fails" cases rely on that.
    const QString unwritable = projects.filePath("gone/saved.kvkp");
    const QString other = projects.filePath("other.kvkp");
    const Case cases[] = {
        {"new, cancel", New, {0}, false, false},
        {"new, don't save", New, {2}, true, false},
        {"new, save", New, {1, saved}, true, true},
        {"new, save dialog cancelled", New, {1, QString()}, false, false},
        {"new, write fails", New, {1, unwritable}, false, false},
        {"open, cancel", OpenFile, {0}, false, false},
        {"open, don't save", OpenFile, {2, other}, true, false},
        {"open, save", OpenFile, {1, saved, other}, true, true},
        {"open, write fails", OpenFile, {1, unwritable}, false, false},
        {"close, cancel", Close, {0}, false, false},
        {"close, don't save", Close, {2}, true, false},
        {"close, save", Close, {1, saved}, true, true},
        {"close, write fails", Close, {1, unwritable}, false, false},
    };
    // Each case opens a fresh window. Removing saved.kvkp first means the exists check below sees
    // only what this case wrote.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(saved);
        wMain& w = Open();
        // The design is written to other.kvkp under the name "Other" before the edit, so an Open
        // that reaches it is told apart by its file name. The edit to "Plant" then marks the
        // design unsaved.
        Globals::SysVal->ProjectName = "Other";
        ASSERT_TRUE(w.File_Write(other));
        w.efProjectName1->SetText("Plant");
        ASSERT_TRUE(Globals::WeNeedToSaveFlag);
        // Clearing what setup asked makes index 0 the unsaved-changes question itself.
        dialogs->asked.clear();
        for (const auto& a : c.answers) dialogs->push(a);

        bool goesOn = false;
        switch (c.caller) {
        case New:
            w.File_New();
            // New went on when the project name was emptied, since a new design starts with none.
            goesOn = Globals::SysVal->ProjectName.isEmpty();
            break;
        case OpenFile:
            w.File_Open();
            goesOn = Globals::OpenSaveFileName == "other.kvkp";
            break;
        case Close:
            // Event_CancelClose returns true when it keeps the window, so the close went on only
            // when it returns false.
            goesOn = !w.Event_CancelClose(false);
            break;
        }
        EXPECT_EQ(goesOn, c.goesOn);
        ASSERT_FALSE(dialogs->asked.empty());
        EXPECT_EQ(dialogs->asked[0].message.message, kQuestion);
        EXPECT_EQ(dialogs->asked[0].message.icon, 3);
        // A case that scripts more answers than are asked fails here. "open, write fails" scripts
        // no open-dialog answer because the failed write stops before the open dialog.
        EXPECT_TRUE(dialogs->answers.empty()) << "every scripted answer was asked for";
        EXPECT_EQ(QFileInfo::exists(saved), c.savedAs);
        if (!c.goesOn) {
            // Nothing of the edited design is lost.
            EXPECT_EQ(Globals::SysVal->ProjectName, "Plant");
            EXPECT_TRUE(Globals::WeNeedToSaveFlag);
        }
        // The second answer is always the save dialog's, so comparing it with the unwritable path
        // marks the cases whose write fails.
        const bool writeFailed = c.answers.size() > 1 && c.answers[1] == Answers::value_type(unwritable);
        if (writeFailed) {
            EXPECT_EQ(dialogs->asked.back().message.message, project::ProjectWriteFailedMessage);
            EXPECT_FALSE(dialogs->asked.back().message.explanation.isEmpty()) << "the writer says why";
            // A failed write leaves the design under the untitled name and never puts the failed
            // path into the recent files.
            EXPECT_EQ(Globals::OpenSaveFileName, Globals::UntitledName);
            for (const RecentType& r : w.Recents) EXPECT_NE(r.Path, unwritable);
        }
    }
    EXPECT_EQ(reports, 0);
}

// With no edit, none of the three paths asks the question. File_Open with no scripted answer shows
// only its open dialog, which counts as cancelled.
TEST_F(Lifecycle, NothingIsAskedWithoutUnsavedChanges)
{
    wMain& w = Open();
    EXPECT_FALSE(w.Event_CancelClose(false));
    w.File_New();
    w.File_Open(); // the open dialog only, cancelled
    EXPECT_EQ(Asked(), QStringList{"open:"});
}

TEST_F(Lifecycle, SaveAsAdoptsTheFileAndSaveThenWritesThere)
{
    wMain& w = Open();
    w.efProjectName1->SetText("Plant");

    // An untitled project's first Save asks for a name, offering the project's.
    dialogs->push(projects.filePath("Plant"));
    // The answer has no extension; the file is written as Plant.kvkp, and the design adopts that
    // path, title and first recent entry.
    EXPECT_TRUE(w.File_Save(false));
    ASSERT_EQ(dialogs->asked.size(), 1u);
    EXPECT_EQ(dialogs->asked[0].file.suggestedName, "Plant.kvkp");
    const QString plant = projects.filePath("Plant.kvkp");
    EXPECT_TRUE(QFileInfo::exists(plant));
    EXPECT_EQ(Globals::OpenSaveFilePath, plant);
    EXPECT_EQ(w.windowTitle(), "Duvaro Rozeze - Plant (Plant.kvkp)");
    EXPECT_FALSE(Globals::WeNeedToSaveFlag);
    ASSERT_FALSE(w.Recents.empty());
    EXPECT_EQ(w.Recents[0].Path, plant);

    // Save writes the adopted file without asking.
    w.efProjectName2->SetText("Stage 2");
    EXPECT_TRUE(w.File_Save(false));
    // The count stays at one because Save of a named project shows no dialog.
    EXPECT_EQ(dialogs->asked.size(), 1u);
    EXPECT_TRUE(Contents(plant).contains("Stage 2"));

    // Save As of a named project offers no name; a name that holds the extension is kept.
    dialogs->push(projects.filePath("B.kvkp.old"));
    // The folder offered is the current file's folder. "B.kvkp.old" already holds the extension,
    // so nothing is appended.
    EXPECT_TRUE(w.File_Save(true));
    ASSERT_EQ(dialogs->asked.size(), 2u);
    EXPECT_EQ(dialogs->asked[1].file.suggestedName, "");
    EXPECT_EQ(dialogs->asked[1].file.folder, projects.path());
    const QString b = projects.filePath("B.kvkp.old");
    EXPECT_EQ(Globals::OpenSaveFilePath, b);
    EXPECT_EQ(w.windowTitle(), "Duvaro Rozeze - Plant / Stage 2 (B.kvkp.old)");
    // Switching to pressurized reloads the design; the title must still show the adopted file.
    w.rbPressurized(1)->SetValue(true); // reloading the design keeps the file in the title
    EXPECT_EQ(w.windowTitle(), "Duvaro Rozeze - Plant / Stage 2 (B.kvkp.old)");

    w.efProjectName2->SetText("Stage 3");
    EXPECT_TRUE(w.File_Save(false));
    EXPECT_EQ(dialogs->asked.size(), 2u);
    EXPECT_TRUE(Contents(b).contains("Stage 3"));
    EXPECT_FALSE(Contents(plant).contains("Stage 3")) << "the file left behind keeps its design";
    EXPECT_EQ(w.Recents[0].Path, b);

    // After New the first Save offers the first name line, as a file name.
    w.File_New();
    // The slash cannot stand in a file name, so the suggested name turns "Lot 7/8" into "Lot
    // 7-8.kvkp".
    w.efProjectName1->SetText("Lot 7/8");
    w.File_Save(false);
    ASSERT_EQ(dialogs->asked.size(), 3u);
    EXPECT_EQ(dialogs->asked[2].file.suggestedName, "Lot 7-8.kvkp");
    EXPECT_EQ(reports, 0);
}

TEST_F(Lifecycle, OpeningAProjectTakesItsFileOrChangesNothing)
{
    wMain& w = Open();
    Globals::SysVal->ProjectName = "Lakeview";
    const QString good = projects.filePath("lakeview.kvkp");
    ASSERT_TRUE(w.File_Write(good));
    // A truncated document that starts like a project file but cannot be read to its end.
    QFile broken(projects.filePath("broken.kvkp"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("<DuvaroZozido><projectname1>half");
    broken.close();
    // New clears the name and file, so after each case the window shows whether an open took
    // effect.
    w.File_New();
    dialogs->asked.clear();

    struct Case {
        const char* name;
        QString path;
        QString said; // the message shown, or empty
        bool opened;
    };
    // The two failing opens run before the good one. Each must leave the untitled design as it
    // was: no file name, no timer, no recent entry.
    const Case cases[] = {
        {"damaged", broken.fileName(), project::ProjectCorruptMessage, false},
        {"gone", projects.filePath("gone.kvkp"), "File Missing", false},
        {"good", good, QString(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs->asked.clear();
        dialogs->push(c.path);
        w.File_Open();
        EXPECT_EQ(Globals::OpenSaveFileName, c.opened ? "lakeview.kvkp" : "");
        // Timer1 runs only after a successful open.
        EXPECT_EQ(w.Timer1->IsRunning(), c.opened);
        EXPECT_EQ(!w.Recents.empty(), c.opened);
        if (c.said.isEmpty()) {
            EXPECT_EQ(dialogs->asked.size(), 1u) << "the open dialog only";
        } else {
            ASSERT_EQ(dialogs->asked.size(), 2u);
            EXPECT_EQ(dialogs->asked[1].message.message, c.said);
        }
    }
    // These checks see the good file, opened last, with its design shown and nothing marked
    // unsaved.
    EXPECT_EQ(Globals::SysVal->ProjectName, "Lakeview");
    EXPECT_EQ(w.efProjectName1->Text(), "Lakeview");
    EXPECT_EQ(w.windowTitle(), "Duvaro Rozeze - Lakeview (lakeview.kvkp)");
    EXPECT_FALSE(Globals::WeNeedToSaveFlag);
    EXPECT_EQ(reports, 0);
}

TEST_F(Lifecycle, TheTimerShowsTheTabThatSuitsTheOpenedProject)
{
    wMain& w = Open();
    struct Case {
        QString file;
        QString curves;
        int tab;
    };
    // An untitled project shows tab 0, even with curves. A named project shows tab 1 with no
    // curves and tab 2 with curves.
    for (const Case& c : {Case{"Untitled.kvkp", "P1", 0}, Case{"a.kvkp", "", 1}, Case{"a.kvkp", "P1", 2}}) {
        Globals::OpenSaveFileName = c.file;
        w.CurveList = c.curves;
        // Starting from tab 3 makes each expected tab a change the timer action made. The
        // single-shot timer must be stopped afterwards.
        w.tabMain->SetValue(3);
        w.Timer1->SetMode(platform::Timer::ModeSingle);
        w.Timer1->SetEnabled(true);
        w.Timer1_Action();
        EXPECT_EQ(w.tabMain->Value(), c.tab) << c.file.toStdString() << " " << c.curves.toStdString();
        EXPECT_FALSE(w.Timer1->IsRunning());
    }
}

// The preferences are rewritten after the save, so New must read the file as it is at that moment.
TEST_F(Lifecycle, NewStartsFromThePreferencesFileAsItIsNow)
{
    wMain& w = Open();
    w.efProjectName1->SetText("Plant");
    dialogs->push(projects.filePath("plant.kvkp"));
    ASSERT_TRUE(w.File_Save(true));
    // The save leaves a curve list, so its emptiness after New proves a reset.
    ASSERT_FALSE(w.CurveList.isEmpty());
    WritePrefs([](PrefType& us, PrefType&) { us.TransLenPreV = "77"; });
    w.tabMain->SetValue(2);

    w.File_New();
    EXPECT_EQ(Globals::SysVal->TransLengthPreV, 77.f);
    EXPECT_EQ(Globals::SysVal->ProjectName, "");
    EXPECT_EQ(w.efProjectName1->Text(), "");
    EXPECT_EQ(w.windowTitle(), "Duvaro Rozeze");
    EXPECT_EQ(Globals::OpenSaveFileName, "");
    EXPECT_EQ(w.CurveList, "") << "not even the proposed pump";
    EXPECT_EQ(w.tabMain->Value(), 0);
    EXPECT_FALSE(Globals::WeNeedToSaveFlag);

    // Two News in a row give the same design.
    const SystemType first = *Globals::SysVal;
    // Comparing a few fields of two consecutive News shows the second starts from the same
    // preferences, not from the first new design.
    w.File_New();
    EXPECT_EQ(Globals::SysVal->TransLengthPreV, first.TransLengthPreV);
    EXPECT_EQ(Globals::SysVal->OrificeSizeStr, first.OrificeSizeStr);
    EXPECT_EQ(Globals::SysVal->DKTank, first.DKTank);

    // An edit of the new design is asked about under the untitled name, though the
    // design has no file name yet.
    w.efProjectName1->SetText("Plant");
    dialogs->asked.clear();
    // The answer is Cancel, so the edited design stays and still has no file name.
    dialogs->push(0);
    w.File_New();
    ASSERT_EQ(dialogs->asked.size(), 1u);
    EXPECT_EQ(dialogs->asked[0].message.message, kQuestion);
    EXPECT_EQ(Globals::OpenSaveFileName, "");
    EXPECT_EQ(reports, 0);
}

// A failure recorded while a project was opened is not a report being shown:
// closing still asks, so unsaved work is never dropped without a word.
TEST_F(Lifecycle, OnlyAReportBeingShownClosesWithoutTheQuestion)
{
    wMain& w = Open();
    w.efProjectName1->SetText("Plant");
    // A recorded failure alone is not a report being shown. Closing asks, and the cancelled close
    // keeps the window (true).
    ErrorReportingProperties::ErrorReport_Err = std::make_shared<RuntimeException>(QStringLiteral("recorded"));
    dialogs->push(0);
    EXPECT_TRUE(w.Event_CancelClose(false));
    EXPECT_EQ(Asked(), QStringList{"message:" + kQuestion});

    bool keptOpen = true;
    // The handler closes while the report is shown; that close goes on without asking, so no
    // second dialog appears.
    ErrorReportingProperties::SetShowHandler([&] { keptOpen = w.Event_CancelClose(false); });
    ErrorReportingProperties::ErrorReport_Show();
    EXPECT_FALSE(keptOpen);
    EXPECT_EQ(dialogs->asked.size(), 1u);
}

TEST_F(Lifecycle, QuitAndTheCloseBoxAskAndCancelKeepsTheWindow)
{
    wMain& w = Open();
    w.show();
    w.efProjectName1->SetText("Plant");
    dialogs->push(0);
    // Both the Quit command and the close box ask the question, and each is answered Cancel.
    w.FileQuit()->Trigger();
    dialogs->push(0);
    // close() returns false because the window refused to close; the edit and its unsaved state
    // survive both attempts.
    EXPECT_FALSE(w.close());
    EXPECT_EQ(Asked(), (QStringList{"message:" + kQuestion, "message:" + kQuestion}));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(Globals::SysVal->ProjectName, "Plant");
    EXPECT_TRUE(Globals::WeNeedToSaveFlag);
}
