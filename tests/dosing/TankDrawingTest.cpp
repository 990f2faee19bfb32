// The tank drawings, written to test-artifacts/ for a reviewer to look at.
#include "dosing/TankDrawing.h"
#include "platform/gui/Graphics.h"
#include "platform/gui/Pictures.h"
#include "support/ProgramPictures.h"
#include "support/TestSupport.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// The program's pictures, where the installed program finds them.
class TankDrawing : public ::testing::Test {
protected:
    // Constructed before each test body runs, so the pictures are in place for every drawing.
    testsupport::ProgramPictures pictures_;
};

// Height 60, lid 4, invert 48, burial 12, vault QTM57-1819 (inlet port 19, gap 10).
Dosing::TankPictureInput Example()
{
    Dosing::TankPictureInput in;
    in.compartment = "Single";
    in.freeboard = 120, in.reserve = 160, in.surge = 40;
    in.tankHeight = 60, in.lidThickness = 4, in.invertHeight = 48, in.burialDepth = 12;
    in.floatHWA = 20, in.floatOn = 26, in.floatOff = 30, in.floatRO = 32;
    in.roShown = false;
    in.inletPort = 19, in.vaultGap = 10;
    return in;
}

TEST(InletLocation, PercentOfTheFloatLevel)
{
    // The text is the first depth as a percent of the second, rounded: 29 / 34 is 85.3 and gives
    // "85", and 29 / 24 is 120.8 and gives "121".
    EXPECT_EQ(Dosing::InletPercentText(29, 34), "85");
    EXPECT_EQ(Dosing::InletPercentText(29, 24), "121"); // not clamped
    // A zero second depth gives "NA" instead of a division.
    EXPECT_EQ(Dosing::InletPercentText(29, 0), "NA");
}

TEST_F(TankDrawing, PicturesForEachTankAndOption)
{
    struct Case {
        const char* file;
        const char* compartment;
        bool cold, drainBack;
        int dosing;
    } cases[] = {
        {"tank-picture-single.png", "Single", false, true, 0},
        {"tank-picture-two-drainback.png", "Two", true, true, 1},
        {"tank-picture-baffled-kit.png", "Baffled", true, false, 0},
    };
    for (const Case& c : cases) {
        // Each row starts from the example and changes only the compartment, the cold-weather
        // flags and the dosing kind.
        auto in = Example();
        in.compartment = c.compartment;
        in.coldWeather = {c.cold, c.drainBack};
        in.dosing = c.dosing;
        QImage picture(Dosing::kTankPictureWidth, Dosing::kTankPictureHeight, QImage::Format_RGB32);
        picture.fill(Qt::red); // every run paints the picture over completely
        Dosing::DrawTankPicture(picture, in);
        // Sampling near the top-left and at (2795, 2150) catches a drawing that leaves the red
        // fill showing at either end of the picture.
        EXPECT_NE(picture.pixelColor(5, 5), QColor(Qt::red));
        EXPECT_NE(picture.pixelColor(2795, 2150), QColor(Qt::red));
        EXPECT_TRUE(picture.save(testsupport::ArtifactPath(c.file)));
    }
}

TEST_F(TankDrawing, TheCompartmentKindIsReadWhateverItsLetterCase)
{
    const auto draw = [](const QString& compartment) {
        auto in = Example();
        in.compartment = compartment;
        QImage picture(Dosing::kTankPictureWidth, Dosing::kTankPictureHeight, QImage::Format_RGB32);
        Dosing::DrawTankPicture(picture, in);
        return picture;
    };
    const QImage single = draw("Single");
    // Each kind is drawn once in its usual spelling and once in another letter case, and the two
    // pictures must match pixel for pixel.
    for (const auto& [kind, written] : {std::pair{"Two", "two"}, std::pair{"Baffled", "bAFFLED"}}) {
        SCOPED_TRACE(kind);
        const QImage canonical = draw(kind);
        EXPECT_NE(canonical, single); // the overlay is drawn
        EXPECT_EQ(draw(written), canonical);
    }
}

TEST_F(TankDrawing, CutawayForEachColdWeatherOption)
{
    Dosing::CutawayInput in;
    in.hwaText = "20", in.onText = "26", in.offText = "30", in.roText = "32";
    in.roShown = false;
    in.tankHeight = 60, in.lidThickness = 4, in.floatOff = 30, in.floatOn = 26;
    in.inletPort = 19, in.vaultGap = 10;
    // The overlay takes the cold-weather flag and then the drain-back flag, as in the cases above;
    // only the first differs between the two files.
    for (const auto& [file, cold] :
         {std::pair{"tank-cutaway.png", Dosing::ColdWeatherOverlay{false, true}},
          std::pair{"tank-cutaway-drainback.png", Dosing::ColdWeatherOverlay{true, true}}}) {
        in.coldWeather = cold;
        QImage canvas(390, 462, QImage::Format_ARGB32_Premultiplied);
        {
            // The inner block ends g's lifetime before the canvas is saved, so g is destroyed
            // before save reads the canvas.
            platform::Graphics g(&canvas);
            Dosing::DrawTankCutaway(g, in);
        }
        EXPECT_TRUE(canvas.save(testsupport::ArtifactPath(file)));
    }
}

} // namespace
