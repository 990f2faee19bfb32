/*
 * Ties the QApplication to the program's error reporting and document opening. The constructor
 * sets the names Qt's settings use and routes failures that escape a handler to
 * Event_UnhandledException; notify sends any exception thrown while an event is delivered to the
 * same place. A desktop FileOpen event becomes Event_OpenDocument, which opens nothing until
 * OpenDocumentInWindow has been installed.
 */
#include "app/App.h"

#include "core/ErrorReportingProperties.h"
#include "core/Globals.h"
#include "mainwindow/wMain.h"
#include "platform/widgets/Events.h"

#include <QFileOpenEvent>

#ifndef DUVARO_VERSION
#define DUVARO_VERSION "1.0.0"
#endif

App::App(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Duvaro Rozeze"));
    setApplicationVersion(QStringLiteral(DUVARO_VERSION));
    setOrganizationName(QStringLiteral("Duvaro"));
    // A failure in a handler the user started never unwinds through Qt; it comes here.
    platform::SetUnhandledExceptionHandler([this] { Event_UnhandledException(); });
}

// Clearing the handler means no later failure calls into an App that no longer exists.
App::~App() { platform::SetUnhandledExceptionHandler(nullptr); }

// qobject_cast yields null both before any application object exists and when the running one is
// not an App.
App* App::Instance() { return qobject_cast<App*>(QCoreApplication::instance()); }

QString App::ShortVersion() { return QCoreApplication::applicationVersion(); }

void App::Event_Open()
{
    // The checkpoint argument is unused here; a new SystemType replaces whatever design record
    // Globals held.
    Guarded("App_Open", [](int&) { Globals::SysVal = std::make_shared<SystemType>(); });
}

bool App::Event_UnhandledException()
{
    // Whatever was thrown, the report says 9999 "UnHandled Exception".
    ErrorReportingProperties::ErrorReport_Unhandled();
    // Answering true tells notify that the event counts as handled, so the exception goes no
    // further.
    return true;
}

void App::Event_OpenDocument(const QString& path)
{
    wMain& w = wMain::Instance();
    // wMain::Instance is called even when no opener is installed; without one the path is dropped
    // silently.
    if (OpenDocumentInWindow) OpenDocumentInWindow(w, path);
}

bool App::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // catch (...) keeps every exception inside notify, since Qt's event loop does not support
        // exceptions passing through it.
        return Event_UnhandledException();
    }
}

bool App::event(QEvent* e)
{
    if (e->type() == QEvent::FileOpen) {
        Event_OpenDocument(static_cast<QFileOpenEvent*>(e)->file());
        // Returning true marks the file-open event as consumed, so the base class never sees it.
        return true;
    }
    return QApplication::event(e);
}
