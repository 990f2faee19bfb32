#pragma once
// The program's start-up in its fixed order: module state, document types, the
// application object, then the splash window as the default window.
#include <QString>
#include <QStringList>

class App;

namespace Startup {

// The steps in the order they ran, for whoever needs to check the order.
QStringList& Steps();

// Starting values of the module state (preferences pair, pump catalogue, help table, report lists).
void InitModuleState();
// After the framework and the application object exist: document types, the
// application's Open, the (empty) application menu handlers, the default window.
void _Startup(App& app);
// The project files named on the command line (the program's own name left out),
// as absolute paths; file URLs, as some file managers pass them, become paths.
QStringList DocumentArguments(const QStringList& arguments);
// Start-up, then the event loop until the program quits; answers the exit status.
int _Main(App& app, const QStringList& documents);

} // namespace Startup
