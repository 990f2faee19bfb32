// The Preferences command of the main window, and what closing the dialog brings to
// the main window: a fresh tank catalogue, with the open design keeping its own tank.
#include "DialogTestSupport.h"
#include "mainwindow/wMain.h"

using dialogtest::DialogTest;
using dialogtest::Tank;

// Each test starts with three tanks in the file, in the order First, Mine, Last, so a tank can be
// named by its row: First is row 0, Mine row 1, Last row 2. Both WriteFiles calls in this fixture
// pass false, and PicturesTest passes true for metric.
class DialogFromMainWindow : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        // A fresh system record for each test, since the tests set its DKTank and check it
        // afterwards.
        Globals::SysVal = std::make_shared<SystemType>();
        WriteFiles(false, {Tank("First"), Tank("Mine"), Tank("Last")});
    }
    // The main window's tank menu with a counter in place of the design's tank handler.
    void Watch(wMain& w)
    {
        // The menu is loaded before its handler is replaced, so the loading itself is never
        // counted.
        w.File_LoadTanks();
        // The counter replaces the handler, so a count of 0 means the closing dialog left the
        // design's tank alone.
        w.pmTanks->Change = [this] { ++tankChoices; };
    }
    int tankChoices = 0;
};

TEST_F(DialogFromMainWindow, PreferencesCommandOpensTheOneDialog)
{
    wMain w;
    EXPECT_TRUE(w.HasMenuHandler(QStringLiteral("Prefs")));
    EXPECT_TRUE(w._Prefs_Action());
    Preferences* d = Preferences::Existing();
    ASSERT_NE(d, nullptr);
    d->efHWA->SetText(QStringLiteral("41"));
    // A second call makes no new dialog: the same object comes back still holding the unsaved
    // "41".
    w._Prefs_Action();
    EXPECT_EQ(Preferences::Existing(), d);
    EXPECT_EQ(d->efHWA->Text(), "41");
    EXPECT_EQ(d->windowTitle(), "Preferences");
    EXPECT_NE(d->GetMenuBar(), nullptr);
    d->pbCancel->Push();
    EXPECT_EQ(Preferences::Existing(), nullptr);
}

TEST_F(DialogFromMainWindow, TheBottomButtonsKeepTheirMarginBelowTheMenuBar)
{
    wMain w;
    w._Prefs_Action();
    Preferences* d = Preferences::Existing();
    ASSERT_NE(d, nullptr);
    ASSERT_NE(d->menuWidget(), nullptr);
    for (platform::PushButton* b : {d->pbDefaults, d->pbCancel, d->pbOK}) {
        // The bottom-left corner of each button, mapped into dialog coordinates, must lie 20
        // pixels above the dialog's bottom edge although the menu bar above takes height.
        const QPoint bottom = b->Widget()->mapTo(d, QPoint(0, b->Widget()->height()));
        EXPECT_EQ(d->height() - bottom.y(), 20) << b->Name.toStdString();
    }
    d->pbCancel->Push();
}

TEST_F(DialogFromMainWindow, ClosingKeepsTheDesignsOwnTankWithoutChoosingIt)
{
    wMain w;
    Watch(w);
    Globals::SysVal->DKTank = QStringLiteral("Mine");
    w._Prefs_Action();
    Preferences* d = Preferences::Existing();
    // Deleting row 0 removes First and adding a row brings the count back to three, so the
    // design's tank Mine is still listed.
    d->lbTanks->SetListIndex(0);
    d->bbTankDel->Push(); // "Mine" moves up to the first row
    d->bbTankAdd->Push();
    d->pbOK->Push();
    ASSERT_EQ(w.pmTanks->ListCount(), 3);
    EXPECT_EQ(w.pmTanks->Text(), "Mine");
    EXPECT_EQ(w.Tanks.size(), 3u);
    EXPECT_EQ(tankChoices, 0);
    EXPECT_EQ(Globals::SysVal->DKTank, "Mine");
}

TEST_F(DialogFromMainWindow, ADesignWhoseTankIsGoneTakesTheFirstTank)
{
    wMain w;
    Watch(w);
    Globals::SysVal->DKTank = QStringLiteral("Mine");
    w._Prefs_Action();
    Preferences* d = Preferences::Existing();
    // Row 1 is Mine, the design's own tank, so after OK the menu falls back to its first row,
    // First, and the handler runs exactly once.
    d->lbTanks->SetListIndex(1);
    d->bbTankDel->Push();
    d->pbOK->Push();
    EXPECT_EQ(w.pmTanks->Text(), "First");
    EXPECT_EQ(tankChoices, 1);
}

TEST_F(DialogFromMainWindow, TheCloseButtonIsCancelAndStillReloadsTheTanks)
{
    wMain w;
    Watch(w);
    Globals::SysVal->DKTank = QStringLiteral("Last");
    // The tank file's bytes before the dialog opens, to show later that the added tank was never
    // written.
    const QByteArray tanksBefore = TankBytes();
    w._Prefs_Action();
    Preferences* d = Preferences::Existing();
    d->bbTankAdd->Push();
    // The menu is emptied by hand, so three rows after closing can only come from a reload.
    w.pmTanks->DeleteAllRows();
    // Closing the window counts as Cancel: the file is unchanged, yet the menu is refilled and
    // shows the design's tank Last without a choice being made.
    d->close();
    EXPECT_EQ(TankBytes(), tanksBefore);
    EXPECT_EQ(w.pmTanks->ListCount(), 3);
    EXPECT_EQ(w.pmTanks->Text(), "Last");
    EXPECT_EQ(tankChoices, 0);
}
