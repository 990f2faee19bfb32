// The main window's opening sequence and its close question. Opening builds the
// program-wide tables every later action uses, before the preferences are applied,
// since applying them selects the preferred vault, pipe sizes and tank.
#include "core/ErrorReportingProperties.h"
#include "core/Globals.h"
#include "core/PipeClassType.h"
#include "mainwindow/MenuBars.h"
#include "mainwindow/wMain.h"
#include "prefs/PrefType.h"

#include <QImage>

void wMain::Event_Open()
{
    Guarded("Open", [&](int& checkpoint) {
        LoadFlag = true;
        Globals::PrefValues = {std::make_shared<PrefType>(), std::make_shared<PrefType>()};
        checkpoint = 1;
        Globals::PipeData = std::make_shared<PipeClassType>();
        // dosing: Globals::QTM = a new vault table, its model names the rows of pmQTM in table order;
        // dosing: Globals::Floats = a new float assembly table.
        Globals::TankPicture = std::make_shared<QImage>(2800, 2155, QImage::Format_ARGB32);
        File_LoadTanks();
        if (Prefs_ReadFile()) Prefs_WriteFile();
        Setup_Help();
        Params_Load();
        LoadFlag = false;
        File_LoadPumpData();
        // dosing: Chart_LoadChartList fills the Chart tab's pump list here.
        Chart_DrawMain();
        Globals::OpenSaveFileName = Globals::UntitledName;
        Globals::OpenSaveFilePath = Globals::UntitledName;
        Globals::WeNeedToSaveFlag = false;
        Window_SetTitle();
        Check_Parameters();
        if (CalculatingOK) Calc_OperatingPoint();
        checkpoint = 2;
        // printing: Globals::myPrinter = a new printer with an empty set-up, unless one exists.
        MB_Main().Name = QStringLiteral("MB_Main");
        // help menu: Globals::Setup_HelpMenu(MB_Main()) appends the help index's items to the Help menu.
    });
}

bool wMain::Event_CancelClose(bool)
{
    // The report quits the program itself; a failure merely recorded (while opening a
    // project) leaves the user's unsaved work to be asked about as usual.
    if (ErrorReportingProperties::ErrorReport_Showing()) return false;
    return !File_SaveCheck();
}
