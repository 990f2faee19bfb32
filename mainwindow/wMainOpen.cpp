// The main window's opening sequence and its close question. Opening builds the
// program-wide tables every later action uses, before the preferences are applied,
// since applying them selects the preferred vault, pipe sizes and tank.
#include "core/ErrorReportingProperties.h"
#include "core/Globals.h"
#include "core/PipeClassType.h"
#include "dosing/FloatClassType.h"
#include "dosing/QTMClassType.h"
#include "mainwindow/MenuBars.h"
#include "mainwindow/wMain.h"
#include "prefs/PrefType.h"
#include "printing/Printer.h"

#include <QImage>

void wMain::Event_Open()
{
    Guarded("Open", [&](int& checkpoint) {
        LoadFlag = true;
        Globals::PrefValues = {std::make_shared<PrefType>(), std::make_shared<PrefType>()};
        checkpoint = 1;
        Globals::PipeData = std::make_shared<PipeClassType>();
        Globals::QTM = std::make_shared<QTMClassType>();
        pmQTM->DeleteAllRows();
        for (const QString& name : Globals::QTM->NameArray)
            pmQTM->AddRow(name);
        Globals::Floats = std::make_shared<FloatClassType>();
        Globals::TankPicture = std::make_shared<QImage>(2800, 2155, QImage::Format_ARGB32);
        File_LoadTanks();
        if (Prefs_ReadFile()) Prefs_WriteFile();
        Setup_Help();
        Params_Load();
        LoadFlag = false;
        File_LoadPumpData();
        Chart_LoadChartList();
        Chart_DrawMain();
        Globals::OpenSaveFileName = Globals::UntitledName;
        Globals::OpenSaveFilePath = Globals::UntitledName;
        Globals::WeNeedToSaveFlag = false;
        Window_SetTitle();
        Check_Parameters();
        if (CalculatingOK) Calc_OperatingPoint();
        checkpoint = 2;
        if (!Globals::myPrinter) Globals::myPrinter = std::make_shared<Printer>(QString());
        MB_Main().Name = QStringLiteral("MB_Main");
        if (SetupHelpMenu) SetupHelpMenu(MB_Main());
    });
}

bool wMain::Event_CancelClose(bool)
{
    // The report quits the program itself; a failure merely recorded (while opening a
    // project) leaves the user's unsaved work to be asked about as usual.
    if (ErrorReportingProperties::ErrorReport_Showing()) return false;
    return !File_SaveCheck();
}
