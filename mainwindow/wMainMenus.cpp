// The main window's menu commands, bound by item name while the window is built.
// A subsystem adds one row per command it handles.
#include "mainwindow/wMain.h"

namespace {
struct MenuRow {
    const char* item;
    bool (wMain::*handler)();
};

const MenuRow MenuCommands[] = {
    {"HydraventoAbout", &wMain::_HydraventoAbout_Action},

    // ---- file commands
    {"FileNew", &wMain::_FileNew_Action},
    {"FileOpen", &wMain::_FileOpen_Action},
    {"FileSave", &wMain::_FileSave_Action},
    {"FileSaveAs", &wMain::_FileSaveAs_Action},

    // ---- printing
    {"FilePrintChart", &wMain::FilePrintChart_Action},
    {"FilePrintPumpCurve", &wMain::FilePrintPumpCurve_Action},
    {"FilePrintPackage", &wMain::FilePrintPackage_Action},
    {"FilePageSetup", &wMain::FilePageSetup_Action},

    // ---- picture export
    {"ExportChartValues", &wMain::ExportChartValues_Action},
    {"ExportChart", &wMain::ExportChart_Action},
    {"ExportPumpCurve", &wMain::ExportPumpCurve_Action},

    // ---- preferences
    {"Prefs", &wMain::_Prefs_Action},

    // ---- help and updates
    {"HelpCheckForUpdates", &wMain::_HelpCheckForUpdates_Action},
};
} // namespace

void wMain::AddMenuHandlers()
{
    for (const MenuRow& row : MenuCommands) {
        auto handler = row.handler;
        // A command reads, saves or prints the design: every field edited since it was
        // last left is left first, so what it shows is what the design holds.
        AddMenuHandler(QString::fromLatin1(row.item), [this, handler] {
            LeaveEditedControls();
            return (this->*handler)();
        });
    }
}

bool wMain::_HydraventoAbout_Action()
{
    if (ShowAboutBox) ShowAboutBox();
    return true;
}
