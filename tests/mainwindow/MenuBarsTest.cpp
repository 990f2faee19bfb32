// The three menu bars: their items in order, captions, shortcuts and lookups by name.
#include "core/Globals.h"
#include "mainwindow/MenuBars.h"
#include "mainwindow/wMain.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using platform::MenuItem;

namespace {
// Lists the names of a menu's direct items in order, separators included, and never descends into
// submenus; a separator may have an empty name.
QStringList names(const MenuItem* menu)
{
    QStringList out;
    for (int i = 0; i < menu->Count(); ++i) out << menu->Item(i)->Name;
    return out;
}
} // namespace

TEST(MenuBarsTest, MainBarMenusInOrder)
{
    // MB_Main returns a reference to a bar that is not owned by any test, so every test here looks
    // at the same bar.
    platform::MenuBar& bar = MB_Main();
    ASSERT_EQ(bar.Count(), 3);
    EXPECT_EQ(bar.Item(0)->Text(), "&File");
    EXPECT_EQ(bar.Item(1)->Text(), "&Edit");
    EXPECT_EQ(bar.Item(2)->Text(), "Help");
    EXPECT_EQ(names(bar.Item(0)),
              (QStringList{"FileNew", "FileOpen", "FileOpenRecent", "FileSave", "FileSaveAs", "MenuSep1",
                           "FilePrintPackage", "FilePageSetup", "UntitledSeparator0", "FilePrintChart",
                           "FilePrintPumpCurve", "MenuSep", "FileExport", "UntitledSeparator", "FileQuit"}));
    // Find reaches items nested inside submenus, not only the bar's own menus.
    EXPECT_EQ(names(bar.Find("FileExport")), (QStringList{"ExportChartValues", "ExportChart", "ExportPumpCurve"}));
    EXPECT_EQ(bar.Find("FileOpenRecent")->Count(), 0);
    // The recent-files submenu exists from the start but holds no items.
    EXPECT_TRUE(bar.Find("FileOpenRecent")->IsSubmenu());
    EXPECT_EQ(names(bar.Item(1)), (QStringList{"EditCut", "EditCopy", "EditPaste", "EditClear", "Prefs"}));
    EXPECT_EQ(names(bar.Item(2)), (QStringList{"HelpCheckForUpdates", "HydraventoAbout"}));
    // AllItems counts every level: 3 menus + 15 File + 3 Export + 5 Edit + 2 Help = 28.
    EXPECT_EQ(int(bar.AllItems().size()), 28);
}

TEST(MenuBarsTest, CaptionsShortcutsAndKinds)
{
    struct Case {
        const char* name;
        const char* text;
        const char* shortcut;
    };
    // An empty shortcut string means no shortcut, and QKeySequence of an empty string is the empty
    // sequence, so the QAction check holds for those items as well.
    const Case cases[] = {{"FileNew", "New", "Ctrl+N"},
                          {"FileSaveAs", "Save As...", "Ctrl+Shift+S"},
                          {"FilePageSetup", "Page Setup", "Ctrl+Shift+P"},
                          {"FilePrintChart", "Print Chart", ""},
                          {"ExportChartValues", "Chart w/Values", ""},
                          {"FileQuit", "Quit", "Ctrl+Q"},
                          {"Prefs", "Preferences...", "Ctrl+,"},
                          {"HydraventoAbout", "About Duvaro Rozeze...", ""}};
    for (const Case& c : cases) {
        MenuItem* item = MB_Main().Find(c.name);
        ASSERT_NE(item, nullptr) << c.name;
        EXPECT_EQ(item->Text(), c.text) << c.name;
        EXPECT_EQ(item->KeyboardShortcut(), c.shortcut) << c.name;
        EXPECT_EQ(item->QtAction()->shortcut(), QKeySequence(QString(c.shortcut))) << c.name;
    }
    EXPECT_EQ(MB_Main().Find("FileQuit")->ItemKind, MenuItem::Kind::Quit);
    EXPECT_EQ(MB_Main().Find("Prefs")->ItemKind, MenuItem::Kind::Prefs);
    EXPECT_EQ(MB_Main().Find("HydraventoAbout")->ItemKind, MenuItem::Kind::AppleMenu);
    EXPECT_TRUE(MB_Main().Find("MenuSep")->IsSeparator());
}

TEST(MenuBarsTest, HelpAndPrefsBarsAndLookupsStayInTheirBar)
{
    platform::MenuBar& help = MB_Help();
    // The Help bar has its own items; FileClose exists only there, and Find on each bar looks only
    // inside that bar.
    EXPECT_EQ(int(help.AllItems().size()), 9);
    EXPECT_EQ(help.Find("HelpMenu")->Count(), 0);
    EXPECT_NE(help.Find("FileClose"), nullptr);
    EXPECT_EQ(MB_Main().Find("FileClose"), nullptr);
    // Both bars have an item called EditCut, but they are different objects.
    EXPECT_NE(MB_Main().Find("EditCut"), help.Find("EditCut"));

    platform::MenuBar& prefs = MB_Prefs();
    ASSERT_EQ(prefs.Count(), 1);
    // The empty name is the separator at position 4, checked on the next line.
    EXPECT_EQ(names(prefs.Item(0)), (QStringList{"EditCut", "EditCopy", "EditPaste", "EditClear", "", "EditZozidoAll"}));
    EXPECT_TRUE(prefs.Item(0)->Item(4)->IsSeparator());
    EXPECT_EQ(prefs.Find("EditZozidoAll")->Text(), "Rozeze &All");
    EXPECT_EQ(prefs.Find("EditClear")->Text(), "&Delete");

    // Every item of all three bars must have AutoEnable set.
    for (platform::MenuBar* bar : {&MB_Main(), &MB_Help(), &MB_Prefs()})
        for (MenuItem* item : bar->AllItems()) EXPECT_TRUE(item->AutoEnable) << item->Name.toStdString();
}

TEST(MenuBarsTest, MainWindowFindsItsItemsAndEnablesThePumpCurveCommands)
{
    wMain w;
    // The window's item accessors return the items of the shared main bar, not copies of them.
    EXPECT_EQ(w.FileOpenRecent(), MB_Main().Find("FileOpenRecent"));
    EXPECT_NE(w.ExportChart(), nullptr);
    EXPECT_EQ(w.MenuItemNamed("FileClose"), nullptr);
    // Without a pump on the chart the pump-curve commands are off.
    w.AddMenuHandler("FilePrintPumpCurve", [] { return true; });
    w.AddMenuHandler("ExportPumpCurve", [] { return true; });
    w.Event_EnableMenuItems();
    EXPECT_FALSE(w.FilePrintPumpCurve()->Enabled());
    w.CurveList = "P1";
    w.Event_EnableMenuItems();
    EXPECT_TRUE(w.FilePrintPumpCurve()->Enabled());
    EXPECT_TRUE(w.ExportPumpCurve()->Enabled());
    // A command runs the handler bound to its name in the window it goes to.
    int about = 0;
    wMain::ShowAboutBox = [&] { ++about; };
    EXPECT_TRUE(w.RunMenuHandler("HydraventoAbout"));
    EXPECT_EQ(about, 1);
    // ShowAboutBox is static, and the lambda holds a reference to a local; clearing it stops any
    // later test from calling into a finished stack frame.
    wMain::ShowAboutBox = nullptr;
}

TEST(MenuBarsTest, ShortcutsRunOnlyWhatTheMenuWouldOffer)
{
    wMain w;
    w.show();
    QApplication::setActiveWindow(&w);
    int printed = 0;
    w.AddMenuHandler("FilePrintPumpCurve", [&] {
        ++printed;
        return true;
    });
    w.CurveList.clear();
    // With CurveList empty, triggering the action leaves the handler's count at 0. After a curve
    // is set and the action enabled by hand, one trigger runs the handler exactly once.
    w.FilePrintPumpCurve()->QtAction()->trigger(); // as its shortcut would, menus never opened
    EXPECT_EQ(printed, 0);
    w.CurveList = "P1";
    w.FilePrintPumpCurve()->QtAction()->setEnabled(true);
    w.FilePrintPumpCurve()->QtAction()->trigger();
    EXPECT_EQ(printed, 1);
    // Commands no subsystem handles yet are shown disabled.
    MB_Main().UpdateEnabled();
    // This passes when FilePageSetup is disabled or has a handler.
    EXPECT_FALSE(w.FilePageSetup()->Enabled() && !w.HasMenuHandler("FilePageSetup"));
    EXPECT_TRUE(w.HydraventoAbout()->Enabled());
    EXPECT_TRUE(w.EditCopy()->Enabled());
    EXPECT_TRUE(w.FileQuit()->Enabled());
}

TEST(MenuBarsTest, KeyboardShortcutRunsTheWindowsCommand)
{
    // Opening the window reads and writes the preferences: here, temporary ones.
    QTemporaryDir folder;
    // Both folders point at a temporary directory and are set back to empty at the end. All the
    // checks use EXPECT, so those reset lines always run, even when a check fails.
    platform::Folders::SetPreferencesFolder(folder.path());
    platform::Folders::SetProgramFolder(folder.path());
    platform::ScopedScriptedDialogs dialogs;
    // Installs a fresh SysVal before OpenWindow; ResetForTests clears it again at the end.
    Globals::SysVal = std::make_shared<SystemType>();
    wMain w;
    int news = 0;
    w.AddMenuHandler("FileNew", [&] {
        ++news;
        return true;
    });
    w.OpenWindow();
    w.show();
    QApplication::setActiveWindow(&w); // activation brings the items up to date
    // The short wait lets the activation events be processed, so FileNew is enabled before the
    // keystroke is sent.
    QTest::qWait(20);
    EXPECT_TRUE(w.FileNew()->Enabled());
    // Ctrl+N sent to the window must reach the FileNew handler exactly once.
    QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(news, 1);
    platform::Folders::SetPreferencesFolder(QString());
    platform::Folders::SetProgramFolder(QString());
    Globals::ResetForTests();
}
