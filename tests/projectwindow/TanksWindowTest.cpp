// The main window's tank list and tank menu, loaded from the tank catalogue.
#include "core/Globals.h"
#include "mainwindow/wMain.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "prefs/PrefsIdentity.h"
#include "prefs/TankCatalogue.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// A catalogue entry with only a name and fixed gallons-per-inch and height; the menu rows show
// names only.
TankType Tank(const QString& name)
{
    TankType t;
    t.Name = name;
    t.GalsPerInch = 20;
    t.Height = 60;
    return t;
}
} // namespace

// Fixture: both the preferences and program folders point at empty temporary directories, so
// neither the shipped nor the user catalogue exists at first.
class TanksWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Folders::SetPreferencesFolder(prefsDir.path());
        platform::Folders::SetProgramFolder(programDir.path());
        Globals::SysVal = std::make_shared<SystemType>();
    }
    void TearDown() override
    {
        platform::Folders::SetPreferencesFolder(QString());
        platform::Folders::SetProgramFolder(QString());
        Globals::ResetForTests();
    }
    QTemporaryDir prefsDir;
    QTemporaryDir programDir;
    platform::ScopedScriptedDialogs dialogs;
};

TEST_F(TanksWindow, MenuRowsNameTheTanksInCatalogueOrder)
{
    wMain w;
    w.File_LoadTanks();
    // With neither catalogue file present, loading leaves no tanks and an empty menu.
    EXPECT_TRUE(w.Tanks.empty());
    EXPECT_EQ(w.pmTanks->ListCount(), 0);

    // Writes a shipped catalogue into the program folder; loading it gives its two tanks in file
    // order, with the first one selected.
    QFile shipped(prefs::ProgramTankFilePath());
    ASSERT_TRUE(shipped.open(QIODevice::WriteOnly));
    shipped.write(prefs::TankFileText({Tank("Shipped A"), Tank("Shipped B")}));
    shipped.close();
    w.File_LoadTanks();
    ASSERT_EQ(w.Tanks.size(), 2u);
    ASSERT_EQ(w.pmTanks->ListCount(), 2);
    EXPECT_EQ(w.pmTanks->List(1), "Shipped B");
    EXPECT_EQ(w.pmTanks->ListIndex(), 0);

    // Once a user catalogue exists it is loaded in place of the shipped one: three rows, not five.
    // Duplicate names stay separate rows, and the selection returns to 0.
    ASSERT_TRUE(prefs::WriteTanks({Tank("Mine"), Tank("Mine"), Tank("Other")}, nullptr));
    w.File_LoadTanks();
    ASSERT_EQ(w.pmTanks->ListCount(), 3);
    EXPECT_EQ(w.pmTanks->List(0), "Mine");
    EXPECT_EQ(w.pmTanks->List(1), "Mine");
    EXPECT_EQ(w.Tanks[2].Name, "Other");
    EXPECT_EQ(w.pmTanks->ListIndex(), 0);
}

TEST_F(TanksWindow, DamagedCatalogueIsToldAndLeavesNoRows)
{
    wMain w;
    QFile user(prefs::UserTankFilePath());
    ASSERT_TRUE(user.open(QIODevice::WriteOnly));
    // A truncated XML file: loading fails, leaves no tanks or rows, and reports the failure
    // through a dialog.
    user.write("<TankDataFile><Tanks><Tank name=");
    user.close();
    w.File_LoadTanks();
    EXPECT_TRUE(w.Tanks.empty());
    EXPECT_EQ(w.pmTanks->ListCount(), 0);
    bool told = false;
    // Scans every recorded dialog for the error text, so the check does not depend on where that
    // message falls in the list.
    for (const auto& a : dialogs->asked) told |= a.message.message == "Error reading TankData file.";
    EXPECT_TRUE(told);
}
