#include "app/Startup.h"

#include "app/App.h"
#include "app/HelpMenu.h"
#include "app/wErrorReporting.h"
#include "app/wSplash.h"
#include "core/ErrorReportingProperties.h"
#include "core/FileTypes.h"
#include "core/Globals.h"
#include "mainwindow/wMain.h"
#include "platform/widgets/Fonts.h"
#include "platform/widgets/QtDialogs.h"

#include <QTimer>

namespace Startup {

QStringList& Steps()
{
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
    // From here on every reported failure ends in the report window.
    ErrorReportingProperties::SetShowHandler([] { wErrorReporting::ShowModal(); });
    Steps().append(QStringLiteral("_InitFileTypes"));
    FileTypes::_Initialize();
    Steps().append(QStringLiteral("_NewAppInstance"));
    app.Event_Open();
    Steps().append(QStringLiteral("_ApplicationAddMenuHandlers"));
    wMain::ShowAboutBox = [] { wSplash::ShowAbout(); };
    wMain::SetupHelpMenu = [](platform::MenuBar& bar) { Globals::Setup_HelpMenu(bar); };
    Steps().append(QStringLiteral("_MakeDefaultView"));
    wSplash::Instance();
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
