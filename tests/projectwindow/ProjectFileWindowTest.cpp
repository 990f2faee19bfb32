// The main window's project and preferences file routines carry the window's own
// design state (mode, coefficient, shown pumps) through the files.
#include "core/Globals.h"
#include "core/PipeClassType.h"
#include "mainwindow/wMain.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "prefs/PrefDefaults.h"
#include "prefs/PrefsIdentity.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class ProjectFileWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both folders point at fresh temporary directories so preference and project files land
        // nowhere else, and the globals start from defaults.
        platform::Folders::SetPreferencesFolder(prefsDir.path());
        platform::Folders::SetProgramFolder(programDir.path());
        Globals::SysVal = std::make_shared<SystemType>();
        Globals::PipeData = std::make_shared<PipeClassType>();
        Globals::PrefValues = {std::make_shared<PrefType>(), std::make_shared<PrefType>()};
        Globals::Setup_PrefDefaults(Globals::PrefValues, -1, -1);
    }
    void TearDown() override
    {
        // Folders and globals are reset so no state from this test reaches the next.
        platform::Folders::SetPreferencesFolder(QString());
        platform::Folders::SetProgramFolder(QString());
        Globals::ResetForTests();
    }
    QTemporaryDir prefsDir;
    QTemporaryDir programDir;
    platform::ScopedScriptedDialogs dialogs;
};

TEST_F(ProjectFileWindow, SavedProjectOpensWithTheWindowsState)
{
    wMain w;
    // The ampersand checks escaping through the window's own write path.
    Globals::SysVal->ProjectName = "Hilltop & Sons";
    Globals::SysVal->DischargeLift = 12.5f;
    Globals::MetricFlag = 1;
    w.PressurizedFlag = false;
    w.CurrentCoeff = 130;
    w.CurveList = "P1, P2";
    Globals::WeNeedToSaveFlag = true;
    const QString path = programDir.filePath("hilltop.kvkp");
    ASSERT_TRUE(w.File_Write(path));
    // A successful save clears the unsaved flag.
    EXPECT_FALSE(Globals::WeNeedToSaveFlag);

    *Globals::SysVal = SystemType();
    // Every value is changed before reopening, so each check below shows the file restored it.
    Globals::MetricFlag = 0;
    w.PressurizedFlag = true;
    w.CurrentCoeff = 150;
    w.CurveList.clear();
    ASSERT_TRUE(w.File_Read(path));
    EXPECT_EQ(Globals::SysVal->ProjectName, "Hilltop & Sons");
    EXPECT_EQ(Globals::SysVal->DischargeLift, 12.5f);
    EXPECT_EQ(Globals::MetricFlag, 1);
    EXPECT_FALSE(w.PressurizedFlag);
    EXPECT_EQ(w.CurrentCoeff, 130.f);
    EXPECT_EQ(w.CurveList, "P1, P2");

    // A refused file leaves the window as it is.
    QFile broken(programDir.filePath("broken.kvkp"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // An unterminated element makes the reader refuse the file.
    broken.write("<DuvaroZozido><projectname1>half");
    broken.close();
    EXPECT_FALSE(w.File_Read(broken.fileName()));
    EXPECT_EQ(w.CurveList, "P1, P2");
    EXPECT_FALSE(w.PressurizedFlag);
    ASSERT_EQ(dialogs->asked.size(), 1u);
    // The error dialog is parented to the window that asked for the read.
    EXPECT_EQ(dialogs->asked[0].message.parent, &w);
}

TEST_F(ProjectFileWindow, PreferencesFileNamesTheProgramFolder)
{
    wMain w;
    // Writing the preferences must record the program folder as app_path and include a dkqtm
    // element of QTM57-1813, without any dialog.
    w.Prefs_WriteFile();
    QFile f(prefs::PrefsFilePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    EXPECT_TRUE(text.contains("\t<app_path>" + programDir.path().toUtf8() + "</app_path>\n"));
    EXPECT_TRUE(text.contains("\t<dkqtm>QTM57-1813</dkqtm>\n"));
    EXPECT_TRUE(dialogs->asked.empty());
}
