// The print commands of the main window: the design report (Chart tab's Print, File >
// Print Chart), the pump-curve report, the dosing-package report (Tank Volumes tab's
// Print, File > Print Package) and File > Page Setup. The reports get a copy of what
// the window shows, so printing changes nothing on screen.
#include "mainwindow/wMain.h"

#include "core/ErrorReportingProperties.h"
#include "core/Globals.h"
#include "dosing/FloatClassType.h"
#include "printing/Printer.h"
#include "printing/ui/QtPrintDialogs.h"
#include "reports/CurvePrint.h"
#include "reports/GraphPrint.h"
#include "reports/TankPrint.h"

#include <QImage>

namespace {
// The shared printer, made with the platform's defaults when none exists yet, and the
// print dialogs of the window layer unless a test's script answers them.
void PrinterReady()
{
    printing::InstallQtPrintDialogs();
    if (!Globals::myPrinter) Globals::myPrinter = std::make_shared<Printer>(QString());
}

reports::ChartState ChartOf(wMain& w)
{
    w.Chart_CalcSystemCurve(); // the curve of the design as it stands
    reports::ChartState c;
    c.curveList = w.CurveList;
    c.metricFlag = Globals::MetricFlag;
    c.systemCurve = w.SystemCurve;
    c.opPointLoc = Globals::OpPointLoc;
    c.charts = &Globals::PumpData;
    return c;
}

SystemType Design() { return Globals::SysVal ? *Globals::SysVal : SystemType(); }

void PrintPackage(wMain& w, const char* location)
{
    Guarded(location, [&](int&) {
        PrinterReady();
        TankPrint report(w.Print_PackageInputs());
        report.Run(true, nullptr);
    });
}
} // namespace

reports::TankState wMain::Print_PackageInputs()
{
    reports::TankState t;
    t.sys = Design();
    t.metricFlag = Globals::MetricFlag;
    t.pressurized = PressurizedFlag;
    if (Globals::Floats) t.floatFunctions = Globals::Floats->Functions().split(QLatin1Char(','));
    t.packageName = stTVPakName ? stTVPakName->Text() : QString();
    t.dosesPerDay = pmTimerDose ? pmTimerDose->Text() : QString();
    t.timerOn = stTimerOn ? stTimerOn->Text() : QString();
    t.timerOff = stTimerOff ? stTimerOff->Text() : QString();
    // Redrawn now, so that the page never disagrees with itself.
    DK_DrawPicture();
    if (Globals::TankPicture) t.tankPicture = std::make_shared<const QImage>(*Globals::TankPicture);
    return t;
}

void wMain::Print_Main()
{
    Guarded("Print_Main", [&](int&) {
        PrinterReady();
        GraphPrint report({Design(), PressurizedFlag, ChartOf(*this)});
        report.Run(true, nullptr);
    });
}

bool wMain::FilePrintChart_Action()
{
    Print_Main();
    return true;
}

bool wMain::FilePrintPumpCurve_Action()
{
    Guarded(" FilePrintPumpCurve", [&](int&) {
        PrinterReady();
        CurvePrint report(ChartOf(*this), Design().ProjectName2);
        report.Run(true, nullptr);
    });
    return true;
}

bool wMain::FilePrintPackage_Action()
{
    PrintPackage(*this, " FilePrintPackage");
    return true;
}

bool wMain::FilePageSetup_Action()
{
    PrinterReady();
    Globals::myPrinter->PageSetup(nullptr);
    return true;
}

// The tabs' Print buttons, like the menu commands, leave the fields edited first.
void wMain::pbPrintChart_Action()
{
    LeaveEditedControls();
    Print_Main();
}

void wMain::pbPrintTank_Action()
{
    LeaveEditedControls();
    PrintPackage(*this, " pbPrintTank");
}
