/*
 * Paints the two tank drawings onto a platform::Graphics surface. Each drawing fills white, lays
 * its pictures first and its text last so the figures sit on top, and places every text at fixed
 * coordinates through Text. InletPercentText is shared by both; the large picture computes its
 * inlet rows from its own printed figures.
 */
#include "dosing/TankDrawing.h"

#include "core/Globals.h"
#include "dosing/PackageSummary.h"
#include "platform/Text.h"
#include "platform/gui/Graphics.h"
#include "platform/gui/Pictures.h"

#include <QImage>
#include <cmath>

namespace Dosing {

namespace {

const QString kInch = QStringLiteral("\"");

// One decimal and the inch mark: 16 gives 16.0".
QString Inches(float v) { return Fixed(v, 1) + kInch; }

enum class Place { RightEnd, TextCentred, NumberCentred };

// number lets NumberCentred centre on the figure alone, so a trailing inch mark or percent sign
// hangs to its right instead of shifting it.
void Text(platform::Graphics& g, const QString& text, int x, int y, Place place, const QString& number = {})
{
    double start = x;
    switch (place) {
    case Place::RightEnd: start = x - g.StringWidth(text); break;
    case Place::TextCentred: start = x - g.StringWidth(text) / 2; break;
    case Place::NumberCentred: start = x - g.StringWidth(number) / 2; break;
    }
    g.DrawString(text, static_cast<int>(start), y);
}

// A missing picture leaves its part of the drawing blank rather than stopping it.
void Whole(platform::Graphics& g, const Pictures::Picture& p, int x, int y, int w, int h)
{
    // Whole stretches the picture to the given box; Own below draws it at its natural size.
    if (p && !p->isNull())
        g.DrawPicture(*p, x, y, w, h);
}

void Own(platform::Graphics& g, const Pictures::Picture& p, int x, int y)
{
    if (p && !p->isNull())
        g.DrawPicture(*p, x, y, p->width(), p->height());
}

// The figure as drawn: its leading number.
float Shown(const QString& text) { return platform::SngVal(text); }

} // namespace

QString InletPercentText(float inlet, float level)
{
    // The division runs before the zero check, but in double a zero level only yields an infinity
    // or NaN, which the check below turns into "NA". Example: inlet 19 over level 25 is 76
    // percent.
    const double percent = double(inlet) / double(level) * 100.0;
    if (level == 0 || !std::isfinite(percent))
        return QStringLiteral("NA");
    return Fixed(static_cast<float>(percent), 0);
}

void DrawTankCutaway(platform::Graphics& g, const CutawayInput& in)
{
    const auto cutaway = Pictures::TankCutaway();
    g.SetForeColor(255, 255, 255);
    g.FillRect(0, 0, g.Width(), g.Height());
    Whole(g, cutaway, 0, 0, g.Width(), g.Height());
    if (in.coldWeather.checked) {
        const auto overlay = in.coldWeather.drainBack ? Pictures::DrainBack1() : Pictures::ColdWeather1();
        // The cut-away must be present and non-null to give the height ratio, so a missing
        // cut-away also drops the overlay. Example: a 300-pixel surface, a 600-pixel cut-away and
        // a 200-pixel overlay give an overlay 100 pixels high.
        if (overlay && cutaway && !cutaway->isNull()) {
            // The overlay takes the cut-away's vertical scale.
            const int h = static_cast<int>(double(g.Height()) * overlay->height() / cutaway->height());
            Whole(g, overlay, 0, 0, g.Width(), h);
        }
    }
    g.SetTextSize(10);
    g.SetForeColor(0, 0, 0);
    const float t = in.tankHeight + in.lidThickness;
    // Depths run down from the top, so tank height plus lid minus the float depth is the level
    // above the floor: 60 + 4 - 30 gives 34.
    const float level = t - (in.singleFloat ? in.floatOn : in.floatOff);
    const float inlet = in.inletPort + in.vaultGap;
    Text(g, in.hwaText + kInch, 161, 195, Place::TextCentred);
    Text(g, in.onText + kInch, 131, 221, Place::TextCentred);
    Text(g, in.offShown ? in.offText + kInch : QStringLiteral("NA"), 106, 249, Place::TextCentred);
    Text(g, in.roShown ? in.roText + kInch : QStringLiteral("NA"), 81, 273, Place::TextCentred);
    const QString percent = InletPercentText(inlet, level);
    Text(g, percent == QLatin1String("NA") ? percent : percent + QLatin1Char('%'), 131, 362, Place::TextCentred);
    Text(g, QStringLiteral("Inlet Location"), 131, 382, Place::TextCentred);
    Text(g, QStringLiteral("60%-80%"), 131, 394, Place::TextCentred);
}

namespace {

void DrawOverlays(platform::Graphics& g, const TankPictureInput& in)
{
    Whole(g, Pictures::Tank1(), 0, 0, g.Width(), g.Height());
    if (platform::TextEquals(in.compartment, QStringLiteral("Two")))
        Own(g, Pictures::Two(), 967, 0);
    else if (platform::TextEquals(in.compartment, QStringLiteral("Baffled")))
        Own(g, Pictures::Baffle(), 967, 0);
    if (!in.coldWeather.checked)
        return;
    if (in.coldWeather.drainBack) {
        const auto p = Pictures::DrainBack();
        // p is checked before p->width() is read, since the right-aligned position needs its size.
        if (p)
            Own(g, p, g.Width() - p->width(), 0);
    } else {
        Own(g, Pictures::ColdWeather(), 0, 0);
    }
}

void DrawVolumes(platform::Graphics& g, const TankPictureInput& in)
{
    const QString gals = QStringLiteral(" Gals");
    Text(g, QStringLiteral("Freeboard"), 482, 2085, Place::RightEnd);
    Text(g, Fixed(in.freeboard, 0) + gals, 705, 2085, Place::RightEnd);
    Text(g, QStringLiteral("Reserve"), 1110, 2085, Place::RightEnd);
    Text(g, Fixed(in.reserve, 0) + gals, 1335, 2085, Place::RightEnd);
    // Demand dosing (0) names the volume Dose and timed dosing Surge, matching the summary's
    // label.
    Text(g, in.dosing == 0 ? QStringLiteral("Dose") : QStringLiteral("Surge"), 1736, 2085, Place::RightEnd);
    Text(g, Fixed(in.surge, 0) + gals, 1957, 2085, Place::RightEnd);
}

void DrawNumber(platform::Graphics& g, float v, int x, int y)
{
    Text(g, Inches(v), x, y, Place::NumberCentred, Fixed(v, 1));
}

} // namespace

void DrawTankPicture(QImage& picture, const TankPictureInput& in)
{
    platform::Graphics g(&picture);
    g.SetForeColor(255, 255, 255);
    g.FillRect(0, 0, g.Width(), g.Height());
    DrawOverlays(g, in);
    g.SetTextSize(40);
    g.SetForeColor(0, 0, 0);
    DrawVolumes(g, in);
    const float h = in.tankHeight;
    const float lid = in.lidThickness;
    int freeboardBaseline = 834;
    if (platform::TextEquals(in.compartment, QStringLiteral("Two"))) {
        // The two-compartment overlay crosses the freeboard dimension; clear a band for it.
        g.SetForeColor(255, 255, 255);
        g.FillRect(375, 875, 500, 20);
        g.FillRect(903, 875, 70, 20);
        g.SetForeColor(0, 0, 0);
        // The freeboard figure moves down from 834 to 860 so it sits inside the cleared band.
        freeboardBaseline = 860;
    }
    // Freeboard is tank height plus lid less the invert height: a 60-inch tank with a 4-inch lid
    // and a 48-inch invert shows 16.0".
    DrawNumber(g, h + lid - in.invertHeight, 1045, freeboardBaseline);
    DrawNumber(g, in.invertHeight, 1045, 1235);
    DrawNumber(g, in.burialDepth, 815, 452);
    DrawNumber(g, lid, 1529, 615);
    DrawNumber(g, h, 885, 1398);
    Text(g, in.roShown ? Inches(in.floatRO) : QStringLiteral("NA"), 1780, 1290, Place::TextCentred);
    Text(g, in.offShown ? Inches(in.floatOff) : QStringLiteral("NA"), 1780, 1210, Place::TextCentred);
    Text(g, Inches(in.floatOn), 1780, 1079, Place::TextCentred);
    Text(g, Inches(in.floatHWA), 1780, 999, Place::TextCentred);
    // The inlet rows work with the figures as drawn, so the picture agrees with itself.
    const QString level = Inches(h + lid - (in.singleFloat ? in.floatOn : in.floatOff));
    const QString gap = Inches(in.vaultGap);
    // Shown(gap) reads the gap back as printed, so a gap of 2.46 adds its one-decimal printed
    // figure to the port rather than 2.46, and the inlet row equals port plus the gap shown.
    const QString inlet = Inches(in.inletPort + Shown(gap));
    Text(g, level, 1645, 1580, Place::TextCentred);
    Text(g, gap, 2060, 1850, Place::TextCentred);
    Text(g, inlet, 1770, 1712, Place::TextCentred);
    const QString percent = InletPercentText(Shown(inlet), Shown(level));
    if (percent == QLatin1String("NA"))
        Text(g, percent, 2525, 1625, Place::TextCentred);
    else
        Text(g, percent + QLatin1Char('%'), 2525, 1625, Place::NumberCentred, percent);
    Text(g, QStringLiteral("Inlet Location"), 2530, 1690, Place::TextCentred);
    Text(g, QStringLiteral("60%-80%"), 2530, 1740, Place::TextCentred);
}

} // namespace Dosing
