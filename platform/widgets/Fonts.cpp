/*
 * Maps the designed font names to installed families at fixed pixel sizes, and sets the
 * application-wide style and font built from them.
 */
#include "platform/widgets/Fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStyleFactory>

namespace platform {

namespace {
QString installedSans()
{
    // Chosen once per process: the first of two sans families found installed, otherwise the
    // family of the application's current font.
    static const QString family = [] {
        const QStringList families = QFontDatabase::families();
        for (const char* wanted : {"Liberation Sans", "DejaVu Sans"})
            if (families.contains(QString::fromLatin1(wanted))) return QString::fromLatin1(wanted);
        return QApplication::font().family();
    }();
    return family;
}
} // namespace

QFont MapFont(const QString& name, int textSize, bool bold, bool italic, bool underline)
{
    int pixels = SmallSystemFontPixels;
    QString family = installedSans();
    if (name.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0) {
        pixels = SystemFontPixels;
    } else if (name.compare(QLatin1String("SmallSystem"), Qt::CaseInsensitive) == 0) {
        pixels = SmallSystemFontPixels;
    } else {
        // Any other name takes the standard size. Helvetica, Arial, an empty name or a family that
        // is not installed keep the sans family.
        pixels = SystemFontPixels;
        const bool sansAlias = name.compare(QLatin1String("Helvetica"), Qt::CaseInsensitive) == 0 ||
                               name.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0;
        if (!sansAlias && !name.isEmpty() && QFontDatabase::families().contains(name)) family = name;
    }
    // An explicit size overrides the size that goes with the name, so MapFont("SmallSystem", 16)
    // gives 16 pixels, not 11.
    if (textSize > 0) pixels = textSize;
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

void ApplyApplicationLook()
{
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(fusion);
    QApplication::setFont(MapFont(QStringLiteral("System")));
}

} // namespace platform
