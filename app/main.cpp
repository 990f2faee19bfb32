/*
 * Checks for a display before creating the application object, then resets module state and
 * connects to the display with Qt's messages held back, so a fatal failure to connect ends in one
 * plain error line. Once the App exists, the held messages are replayed through Qt's default
 * handler, and start-up proceeds with the documents named on the command line.
 */
#include "app/App.h"
#include "app/Startup.h"

#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {
bool haveDisplay()
{
    const char* qpa = std::getenv("QT_QPA_PLATFORM");
    // Any non-empty QT_QPA_PLATFORM counts as a display, so a chosen platform plugin skips the
    // DISPLAY and WAYLAND_DISPLAY checks.
    if (qpa && *qpa) return true;
    return (std::getenv("DISPLAY") && *std::getenv("DISPLAY")) ||
           (std::getenv("WAYLAND_DISPLAY") && *std::getenv("WAYLAND_DISPLAY"));
}

QString displayName()
{
    // WAYLAND_DISPLAY is named first when both are set; the text reads NAME=value.
    for (const char* name : {"WAYLAND_DISPLAY", "DISPLAY"})
        if (const char* v = std::getenv(name); v && *v) return QStringLiteral("%1=%2").arg(QLatin1String(name), QLatin1String(v));
    return QStringLiteral("the display");
}

// While the application object connects to the display, Qt's messages are held
// back: a display that cannot be reached ends the program with one line of ours
// instead of Qt's abort.
std::vector<std::pair<QtMsgType, QString>>& heldMessages()
{
    static std::vector<std::pair<QtMsgType, QString>> held;
    return held;
}

void holdWhileConnecting(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "Duvaro Rozeze cannot reach its graphical display (%s).\n", qPrintable(displayName()));
        std::fflush(stderr);
        // _Exit ends the process at once without exit handlers or destructors, so Qt never reaches
        // its own abort after the fatal message.
        std::_Exit(1);
    }
    heldMessages().emplace_back(type, text);
}

void releaseHeldMessages()
{
    // Restoring the default handler first sends the replayed messages, and all later ones, to Qt's
    // normal output.
    qInstallMessageHandler(nullptr);
    for (const auto& [type, text] : heldMessages())
        qt_message_output(type, QMessageLogContext(), text);
    heldMessages().clear();
}
} // namespace

int main(int argc, char** argv)
{
    if (!haveDisplay()) {
        std::fprintf(stderr, "Duvaro Rozeze needs a graphical display (no DISPLAY or WAYLAND_DISPLAY is set).\n");
        return 1;
    }
    // Module state is reset before the application object is constructed.
    Startup::InitModuleState();
    qInstallMessageHandler(holdWhileConnecting);
    App app(argc, argv);
    releaseHeldMessages();
    // The document paths are worked out here and opened by _Main once its loop runs.
    return Startup::_Main(app, Startup::DocumentArguments(App::arguments()));
}
