#pragma once
// The two tank drawings: the small cut-away of the Start tab and the dimensioned
// tank picture (2800 x 2155) that the Tank Volumes tab and the package report show.
// Neither needs a window: both draw what they are given on any surface.
#include <QString>
#include <cstdint>

class QImage;
namespace platform {
class Graphics;
}

namespace Dosing {

constexpr int kTankPictureWidth = 2800;
constexpr int kTankPictureHeight = 2155;

// Height of the vault's inlet over the height of the off float (or the single
// on/off float) above the floor, in whole percent; "NA" when the level is 0.
QString InletPercentText(float inlet, float level);

struct ColdWeatherOverlay {
    bool checked = false;   // the Cold Weather box
    bool drainBack = true;  // its Drain-Back choice (else the kit)
};

struct CutawayInput {
    QString hwaText, onText, offText, roText; // the float fields as typed
    bool offShown = true, roShown = true;
    ColdWeatherOverlay coldWeather;
    float tankHeight = 0, lidThickness = 0, floatOff = 0, floatOn = 0;
    bool singleFloat = false;
    float inletPort = 0;
    float vaultGap = 0; // of tank height + lid
};
void DrawTankCutaway(platform::Graphics& g, const CutawayInput& in);

struct TankPictureInput {
    QString compartment; // "Two", "Baffled" (any letter case), anything else single
    float freeboard = 0, reserve = 0, surge = 0;
    int32_t dosing = 0;
    float tankHeight = 0, lidThickness = 0, invertHeight = 0, burialDepth = 0;
    float floatRO = 0, floatOff = 0, floatOn = 0, floatHWA = 0;
    bool roShown = true, offShown = true;
    bool singleFloat = false;
    ColdWeatherOverlay coldWeather;
    float inletPort = 0;
    float vaultGap = 0; // of tank height + lid
};
// Paints the whole picture over; picture is kTankPictureWidth x kTankPictureHeight.
void DrawTankPicture(QImage& picture, const TankPictureInput& in);

} // namespace Dosing
