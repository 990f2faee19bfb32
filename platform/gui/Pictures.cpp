/*
 * Loads the bundled pictures from the resources folder and keeps each in a process-wide map keyed
 * by file name. cache()[fileName] makes an empty entry on first lookup. A failed load leaves that
 * entry null, so the next call tries again. Each named accessor is Load with a fixed file name.
 */
#include "platform/gui/Pictures.h"

#include "platform/Files.h"

#include <QDir>
#include <QFileInfo>
#include <map>

namespace Pictures {

namespace {
std::map<QString, Picture>& cache()
{
    // The map is built on the first call and lives until the program ends.
    static std::map<QString, Picture> c;
    return c;
}
} // namespace

Picture Load(const QString& fileName)
{
    Picture& cached = cache()[fileName];
    if (cached) return cached;
    const QString folder = platform::Folders::ResourcesFolder();
    // A missing folder answers null before any file is read.
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) return nullptr;
    // The file name is taken relative to the resources folder.
    auto image = std::make_shared<QImage>(QDir(folder).filePath(fileName));
    if (image->isNull()) return nullptr;
    cached = image;
    return cached;
}

Picture TDH_Mac_Meters() { return Load(QStringLiteral("TDH_Mac_Meters.png")); }
Picture TDH_Mac_Feet() { return Load(QStringLiteral("TDH_Mac_Feet.png")); }
Picture KVRLogoSmall() { return Load(QStringLiteral("KVRLogoSmall.png")); }
Picture Print_TDH_Feet() { return Load(QStringLiteral("Print_TDH_Feet.png")); }
Picture Print_TDH_Meters() { return Load(QStringLiteral("Print_TDH_Meters.png")); }
Picture Print_KVRLogo() { return Load(QStringLiteral("KVR2cslogan.jpg")); }
Picture KVRLogoSmall1() { return Load(QStringLiteral("KVRLogoSmall1.png")); }
Picture TankCutaway() { return Load(QStringLiteral("TankCutaway.jpg")); }
Picture ColdWeather() { return Load(QStringLiteral("ColdWeather.jpg")); }
Picture DrainBack() { return Load(QStringLiteral("DrainBack.jpg")); }
Picture Two() { return Load(QStringLiteral("Two.jpg")); }
Picture Baffle() { return Load(QStringLiteral("Baffle.jpg")); }
Picture DrainBack1() { return Load(QStringLiteral("DrainBack1.jpg")); }
Picture ColdWeather1() { return Load(QStringLiteral("ColdWeather1.jpg")); }
Picture Tank1() { return Load(QStringLiteral("Tank1.jpg")); }
Picture DuvaroZozidoSplash() { return Load(QStringLiteral("Duvaro Rozeze Splash.jpg")); }

// Null entries left by failed loads are cleared too.
void ResetForTests() { cache().clear(); }

} // namespace Pictures
