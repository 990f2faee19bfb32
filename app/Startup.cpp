/*
 * Runs the program's start-up and records each step's name in Steps, in the order performed.
 * InitModuleState resets the module state before the application object exists. _Startup needs
 * that object: it installs the about-box and document-opening hooks and creates the splash window.
 * _Main then queues any command-line documents and enters the event loop.
 */
#include "app/Startup.h"

#include "app/App.h"
#include "app/wSplash.h"
#include "core/ErrorReportingProperties.h"
#include "core/FileTypes.h"
#include "core/Globals.h"
#include "mainwindow/wMain.h"
#include "platform/widgets/Fonts.h"
#include "platform/widgets/QtDialogs.h"

#include <QFileInfo>
#include <QTimer>
#include <QUrl>

namespace Startup {

QStringList& Steps()
{
    // A function-local static, so the list exists on first use, whichever caller comes first.
    static QStringList steps;
    return steps;
}

void InitModuleState()
{
    Steps().append(QStringLiteral("InitModuleState"));
    Globals::ResetForTests();
    ErrorReportingProperties::ResetForTests();
}

void _Startup(App& app)
{
    Steps().append(QStringLiteral("InitExternalClasses"));
    platform::ApplyApplicationLook();
    platform::InstallWidgetDialogs();
    Steps().append(QStringLiteral("_InitFileTypes"));
    FileTypes::_Initialize();
    Steps().append(QStringLiteral("_NewAppInstance"));
    app.Event_Open();
    Steps().append(QStringLiteral("_ApplicationAddMenuHandlers"));
    wMain::ShowAboutBox = [] { wSplash::ShowAbout(); };
    // Until this hook is installed, documents handed to App::Event_OpenDocument are dropped.
    App::OpenDocumentInWindow = [](wMain& w, const QString& path) { w.File_OpenExisting(path); };
    Steps().append(QStringLiteral("_MakeDefaultView"));
    wSplash::Instance();
}

QStringList DocumentArguments(const QStringList& arguments)
{
    QStringList paths;
    // mid(1) skips the program name; empty arguments are ignored.
    for (const QString& a : arguments.mid(1)) {
        if (a.isEmpty()) continue;
        const QUrl url(a);
        const QString path = url.isLocalFile() ? url.toLocalFile() : a;
        // Relative paths are made absolute against the current directory at start-up.
        paths.append(QFileInfo(path).absoluteFilePath());
    }
    return paths;
}

int _Main(App& app, const QStringList& documents)
{
    _Startup(app);
    // Documents named on the command line arrive as the desktop would hand them over.
    for (const QString& path : documents)
        QTimer::singleShot(0, &app, [&app, path] { app.Event_OpenDocument(path); });
    return app.exec();
}

} // namespace Startup
