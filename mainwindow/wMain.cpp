/*
 * Tracks the open main window in a guarded static slot: the constructor claims it, the destructor
 * empties it only while it still holds this window, and Instance builds and opens a self-deleting
 * window when it is empty. Construction also wires the window's event callbacks; closing ends the
 * program, and menu enabling follows the curve list and the recent projects.
 */
#include "mainwindow/wMain.h"

#include "core/ErrorReportingProperties.h"
#include "core/Globals.h"
#include "mainwindow/MenuBars.h"

#include <QApplication>
#include <QPointer>

namespace {
QPointer<wMain>& openWindow()
{
    // QPointer empties itself when the window is deleted, so Existing never answers a destroyed
    // window.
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
    OpenRecentProject = [this](const QString& path) { File_OpenExisting(path); };
}

wMain::~wMain()
{
    // A newer window may already hold the slot; clearing it unconditionally would lose that one.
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

void wMain::Event_Close()
{
    // Closing the main window in any way ends the program.
    QCoreApplication::exit(0);
}

void wMain::Event_EnableMenuItems()
{
    const bool pumpShown = !CurveList.isEmpty();
    // Printing or exporting the pump curve needs both a non-empty curve list and a bound menu
    // handler.
    if (auto* item = FilePrintPumpCurve()) item->SetEnabled(pumpShown && HasMenuHandler(item->Name));
    if (auto* item = ExportPumpCurve()) item->SetEnabled(pumpShown && HasMenuHandler(item->Name));
    // With no recent projects the submenu would open onto nothing.
    if (auto* item = FileOpenRecent()) item->SetEnabled(item->Count() > 0);
}
