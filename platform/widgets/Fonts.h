#pragma once
// The designed font names and the fonts installed here. Sizes are pixels, so a
// layout measured in pixels keeps its proportions whatever the screen's dpi.
#include <QFont>
#include <QString>

namespace platform {

// "System" is the standard control font, "SmallSystem" its small variant; text size 0
// takes the size that goes with the name. Helvetica and Arial map to Liberation Sans.
QFont MapFont(const QString& name, int textSize = 0, bool bold = false, bool italic = false,
              bool underline = false);

constexpr int SystemFontPixels = 13;
constexpr int SmallSystemFontPixels = 11;

// One look on every machine: Fusion style and the system font as the application font.
void ApplyApplicationLook();

} // namespace platform
