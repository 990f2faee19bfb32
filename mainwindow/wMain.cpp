#include "mainwindow/wMain.h"

#include "core/ErrorReportingProperties.h"
#include "core/Globals.h"
#include "mainwindow/MenuBars.h"

#include <QApplication>
#include <QPointer>

namespace {
QPointer<wMain>& openWindow()
{
    static QPointer<wMain> w;
    return w;
}
} // namespace

wMain& wMain::Instance()
{
    if (wMain* w = Existing()) return *w;
    auto* w = new wMain;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->OpenWindow();
    return *w;
}

wMain* wMain::Existing() { return openWindow().data(); }

wMain::wMain()
{
    openWindow() = this;
    setObjectName(QStringLiteral("wMain.wMain"));
    Layout();
    CreateControls();
    AttachHandlers();
    AddMenuHandlers();
    Open = [this] { Event_Open(); };
    Close = [this] { Event_Close(); };
    CancelClose = [this] { return Event_CancelClose(false); };
    EnableMenuItems = [this] { Event_EnableMenuItems(); };
}

wMain::~wMain()
{
    if (openWindow() == this) openWindow() = nullptr;
}

void wMain::Layout()
{
    SetMenuBar(&MB_Main());
    setWindowTitle(QStringLiteral("Untitled"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    SetContentSize(1024, 719, false);
}

platform::MenuItem* wMain::MenuItemNamed(const QString& name) const
{
    return GetMenuBar() ? GetMenuBar()->Find(name) : nullptr;
}

void wMain::Event_Open()
{
    Guarded("Open", [&](int& checkpoint) {
        LoadFlag = true;
        checkpoint = 1;
        LoadFlag = false;
        File_LoadPumpData();
        Chart_DrawMain();
        Globals::OpenSaveFileName = Globals::UntitledName;
        Globals::OpenSaveFilePath = Globals::UntitledName;
        Globals::WeNeedToSaveFlag = false;
        checkpoint = 2;
        MB_Main().Name = QStringLiteral("MB_Main");
        if (SetupHelpMenu) SetupHelpMenu(MB_Main());
    });
}

void wMain::Event_Close()
{
    // Closing the main window in any way ends the program.
    QCoreApplication::exit(0);
}

bool wMain::Event_CancelClose(bool)
{
    if (ErrorReportingProperties::ErrorReport_Err) return false;
    return false;
}

void wMain::Event_EnableMenuItems()
{
    const bool pumpShown = !CurveList.isEmpty();
    if (auto* item = FilePrintPumpCurve()) item->SetEnabled(pumpShown && HasMenuHandler(item->Name));
    if (auto* item = ExportPumpCurve()) item->SetEnabled(pumpShown && HasMenuHandler(item->Name));
}
