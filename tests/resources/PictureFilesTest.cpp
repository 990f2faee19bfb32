// The pictures that come with the program: every file the program asks for by
// name is there, opens, and has the size its drawing code was laid out for.
#include "support/TestSupport.h"

#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

QImage picture(const QString& name) { return QImage(testsupport::ResourcePath("pictures/" + name)); }

TEST(PictureFiles, EveryPictureOpensAtItsSize)
{
    const struct {
        const char* file;
        int width, height;
    } cases[] = {
        {"TDH_Mac_Meters.png", 21, 210},        // the chart's head-axis canvas
        {"TDH_Mac_Feet.png", 21, 210},
        {"KVRLogoSmall.png", 158, 218},         // logo canvases of the main window
        {"KVRLogoSmall1.png", 156, 218},        // logo canvas of the error report window
        {"Print_TDH_Feet.png", 60, 600},        // 0.2 x 2.0 inch caption box
        {"Print_TDH_Meters.png", 60, 600},
        {"KVR2cslogan.jpg", 500, 700},          // 5 : 7 report logo boxes
        {"TankCutaway.jpg", 390, 462},          // the Start tab's tank canvas
        {"Tank1.jpg", 2800, 2155},              // the tank picture
        {"Two.jpg", 143, 1962},
        {"Baffle.jpg", 143, 1962},
        {"DrainBack.jpg", 776, 560},
        {"ColdWeather.jpg", 2046, 556},
        {"DrainBack1.jpg", 390, 94},
        {"ColdWeather1.jpg", 390, 94},
        {"Duvaro Rozeze Splash.jpg", 643, 481}, // the splash window
    };
    for (const auto& c : cases) {
        const QImage image = picture(QString::fromUtf8(c.file));
        ASSERT_FALSE(image.isNull()) << c.file;
        EXPECT_EQ(image.width(), c.width) << c.file;
        EXPECT_EQ(image.height(), c.height) << c.file;
    }
}

bool Close(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) < 40 && std::abs(qGreen(a) - qGreen(b)) < 40 &&
           std::abs(qBlue(a) - qBlue(b)) < 40;
}

TEST(PictureFiles, OverlaysFitWhereTheyAreLaid)
{
    const QImage base = picture("Tank1.jpg");
    const QImage two = picture("Two.jpg").convertToFormat(QImage::Format_RGB32);
    for (const char* name : {"Two.jpg", "Baffle.jpg"}) {
        const QImage o = picture(name);
        EXPECT_LE(967 + o.width(), base.width()) << name;
        EXPECT_LE(o.height(), base.height()) << name;
    }
    // The cold-weather patches are laid after the compartment patch: the drain-back
    // one must not reach it, and where the kit's patch covers it, whatever the
    // compartment patch adds to the base drawing must be kept.
    EXPECT_GE(base.width() - picture("DrainBack.jpg").width(), 967 + two.width());
    const QImage kit = picture("ColdWeather.jpg").convertToFormat(QImage::Format_RGB32);
    const QImage plain = base.convertToFormat(QImage::Format_RGB32);
    int lost = 0;
    for (int y = 0; y < kit.height(); y += 3)
        for (int x = 967; x < std::min(kit.width(), 967 + int(two.width())); x += 3)
            if (!Close(two.pixel(x - 967, y), plain.pixel(x, y)) && !Close(kit.pixel(x, y), two.pixel(x - 967, y)))
                ++lost;
    EXPECT_EQ(lost, 0);
    // The small overlays take the cut-away's width and cover its top band.
    const QImage cut = picture("TankCutaway.jpg");
    EXPECT_EQ(picture("DrainBack1.jpg").width(), cut.width());
    EXPECT_EQ(picture("ColdWeather1.jpg").width(), cut.width());
}

TEST(PictureFiles, OverlaysMatchTheBaseDrawingAtTheirEdges)
{
    // Each overlay is a patch of the same drawing, so its border pixels agree with
    // the base picture underneath (within JPEG noise).
    const QImage base = picture("Tank1.jpg").convertToFormat(QImage::Format_RGB32);
    const struct {
        const char* name;
        int x, y;
    } patches[] = {{"Two.jpg", 967, 0}, {"Baffle.jpg", 967, 0}, {"ColdWeather.jpg", 0, 0}};
    for (const auto& p : patches) {
        const QImage o = picture(p.name).convertToFormat(QImage::Format_RGB32);
        int mismatches = 0;
        for (int y = 0; y < o.height(); y += 7) {
            if (!Close(o.pixel(o.width() - 1, y), base.pixel(p.x + o.width() - 1, y))) ++mismatches;
        }
        EXPECT_LT(mismatches, 4) << p.name;
    }
}

} // namespace
