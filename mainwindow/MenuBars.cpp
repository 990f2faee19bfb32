/*
 * Builds the program's three menu bars from static row tables. Each MB_ function asks shared for
 * its slot: the first call builds the bar with Build and registers one Qt post routine, and later
 * calls return the same bar. Build appends rows in table order, so a menu's row must come before
 * the rows that name it.
 */
#include "mainwindow/MenuBars.h"

#include <QCoreApplication>
#include <memory>

namespace MenuBars {

using K = platform::MenuItem::Kind;

// Shortcuts are written as on this platform: Ctrl where the Mac has Cmd.
const ItemRow MainRows[] = {
    {"", "FileMenu", "&File", "", K::Plain, true},
    {"FileMenu", "FileNew", "New", "Ctrl+N", K::Plain, false},
    {"FileMenu", "FileOpen", "Open", "Ctrl+O", K::Plain, false},
    {"FileMenu", "FileOpenRecent", "Open Recent", "", K::Plain, true},
    {"FileMenu", "FileSave", "Save", "Ctrl+S", K::Plain, false},
    {"FileMenu", "FileSaveAs", "Save As...", "Ctrl+Shift+S", K::Plain, false},
    {"FileMenu", "MenuSep1", "-", "", K::Plain, false},
    {"FileMenu", "FilePrintPackage", "Print Package", "Ctrl+P", K::Plain, false},
    {"FileMenu", "FilePageSetup", "Page Setup", "Ctrl+Shift+P", K::Plain, false},
    {"FileMenu", "UntitledSeparator0", "-", "", K::Plain, false},
    {"FileMenu", "FilePrintChart", "Print Chart", "", K::Plain, false},
    {"FileMenu", "FilePrintPumpCurve", "Print Pump Curve", "", K::Plain, false},
    {"FileMenu", "MenuSep", "-", "", K::Plain, false},
    {"FileMenu", "FileExport", "Export", "", K::Plain, true},
    {"FileExport", "ExportChartValues", "Chart w/Values", "", K::Plain, false},
    {"FileExport", "ExportChart", "Chart", "", K::Plain, false},
    {"FileExport", "ExportPumpCurve", "Pump Curve", "", K::Plain, false},
    {"FileMenu", "UntitledSeparator", "-", "", K::Plain, false},
    {"FileMenu", "FileQuit", "Quit", "Ctrl+Q", K::Quit, false},
    {"", "EditMenu", "&Edit", "", K::Plain, true},
    {"EditMenu", "EditCut", "Cut", "Ctrl+X", K::Plain, false},
    {"EditMenu", "EditCopy", "Copy", "Ctrl+C", K::Plain, false},
    {"EditMenu", "EditPaste", "Paste", "Ctrl+V", K::Plain, false},
    {"EditMenu", "EditClear", "Clear", "", K::Plain, false},
    {"EditMenu", "Prefs", "Preferences...", "Ctrl+,", K::Prefs, false},
    {"", "HelpMenu", "Help", "", K::Plain, true},
    {"HelpMenu", "HelpCheckForUpdates", "Check for Updates", "", K::Plain, false},
    {"HelpMenu", "HydraventoAbout", "About Duvaro Rozeze...", "", K::AppleMenu, false},
};

const ItemRow HelpRows[] = {
    {"", "FileMenu", "&File", "", K::Plain, true},
    {"FileMenu", "FileClose", "Close", "Ctrl+W", K::Plain, false},
    {"", "EditMenu", "&Edit", "", K::Plain, true},
    {"EditMenu", "EditCut", "Cut", "Ctrl+X", K::Plain, false},
    {"EditMenu", "EditCopy", "Copy", "Ctrl+C", K::Plain, false},
    {"EditMenu", "EditPaste", "Paste", "Ctrl+V", K::Plain, false},
    {"EditMenu", "EditClear", "Clear", "", K::Plain, false},
    {"EditMenu", "Prefs", "Preferences...", "Ctrl+,", K::Prefs, false},
    {"", "HelpMenu", "Help", "", K::Plain, true},
};

const ItemRow PrefsRows[] = {
    {"", "EditMenu", "&Edit", "", K::Plain, true},
    {"EditMenu", "EditCut", "Cu&t", "Ctrl+X", K::Plain, false},
    {"EditMenu", "EditCopy", "&Copy", "Ctrl+C", K::Plain, false},
    {"EditMenu", "EditPaste", "&Paste", "Ctrl+V", K::Plain, false},
    {"EditMenu", "EditClear", "&Delete", "", K::Plain, false},
    {"EditMenu", "", "-", "", K::Plain, false},
    {"EditMenu", "EditZozidoAll", "Rozeze &All", "Ctrl+A", K::Plain, false},
};

namespace {
platform::MenuItem::Command textCommand(const QString& name)
{
    using C = platform::MenuItem::Command;
    // Exact, case-sensitive name matches; any other name, including the empty separator name,
    // gives None.
    if (name == QLatin1String("EditCut")) return C::Cut;
    if (name == QLatin1String("EditCopy")) return C::Copy;
    if (name == QLatin1String("EditPaste")) return C::Paste;
    if (name == QLatin1String("EditClear")) return C::Clear;
    if (name == QLatin1String("EditZozidoAll")) return C::SelectAll;
    return C::None;
}

std::unique_ptr<platform::MenuBar>& slot(int which)
{
    // Function-local statics, so the slots exist on first use; index 0 is the main bar, 1 help, 2
    // preferences, and which is not range-checked, so only these three are valid.
    static std::unique_ptr<platform::MenuBar> bars[3];
    return bars[which];
}

platform::MenuBar& shared(int which, const ItemRow* rows, int count)
{
    auto& bar = slot(which);
    // An empty slot means the bar was never built or was reset by ResetForTests; either way it is
    // built now.
    if (!bar) {
        bar = std::make_unique<platform::MenuBar>();
        Build(*bar, rows, count);
        // The bars' menus are widgets: they go while the application object still exists.
        static bool registered = false;
        // One flag serves all three bars, so the post routine is added once even when bars are
        // rebuilt after a reset.
        if (!registered) {
            registered = true;
            qAddPostRoutine([] { ResetForTests(); });
        }
    }
    return *bar;
}
} // namespace

void Build(platform::MenuBar& bar, const ItemRow* rows, int count)
{
    for (int i = 0; i < count; ++i) {
        const ItemRow& r = rows[i];
        auto item = std::make_unique<platform::MenuItem>(QString::fromUtf8(r.name), QString::fromUtf8(r.text),
                                                         r.submenu, r.kind);
        item->AutoEnable = true;
        // Submenu titles and separators get no shortcut; every other item takes its row's
        // shortcut, even an empty one.
        if (!r.submenu && !item->IsSeparator()) item->SetKeyboardShortcut(QString::fromUtf8(r.shortcut));
        // The name mapping applies only when the item came out of its constructor with no platform
        // command, so a command it already has is kept.
        if (item->PlatformCommand == platform::MenuItem::Command::None)
            item->PlatformCommand = textCommand(item->Name);
        const QString menu = QString::fromUtf8(r.menu);
        if (menu.isEmpty()) {
            bar.Append(std::move(item));
        } else if (platform::MenuItem* parent = bar.Find(menu)) {
            parent->Append(std::move(item));
        }
    }
}

void ResetForTests()
{
    // Each bar is destroyed here; references handed out earlier by the MB_ functions no longer
    // refer to a live bar.
    for (int i = 0; i < 3; ++i) slot(i).reset();
}

} // namespace MenuBars

platform::MenuBar& MB_Main()
{
    // The count comes from the table itself, so adding a row needs no other change.
    return MenuBars::shared(0, MenuBars::MainRows, int(std::size(MenuBars::MainRows)));
}

platform::MenuBar& MB_Help()
{
    return MenuBars::shared(1, MenuBars::HelpRows, int(std::size(MenuBars::HelpRows)));
}

platform::MenuBar& MB_Prefs()
{
    return MenuBars::shared(2, MenuBars::PrefsRows, int(std::size(MenuBars::PrefsRows)));
}
