#include "app/App.h"
#include "app/Startup.h"

#include <cstdio>
#include <cstdlib>

namespace {
bool haveDisplay()
{
    const char* qpa = std::getenv("QT_QPA_PLATFORM");
    if (qpa && *qpa) return true;
    return (std::getenv("DISPLAY") && *std::getenv("DISPLAY")) ||
           (std::getenv("WAYLAND_DISPLAY") && *std::getenv("WAYLAND_DISPLAY"));
}
} // namespace

int main(int argc, char** argv)
{
    if (!haveDisplay()) {
        std::fprintf(stderr, "Duvaro Rozeze needs a graphical display (no DISPLAY or WAYLAND_DISPLAY is set).\n");
        return 1;
    }
    Startup::InitModuleState();
    App app(argc, argv);
    QStringList documents = App::arguments().mid(1);
    return Startup::_Main(app, documents);
}
