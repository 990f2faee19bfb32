#pragma once
// Float depths and tank volumes, both ways. Depths are inches from the top of the
// tank down to the float collar's set screw, volumes US gallons, in every project.
#include <QString>
#include <cstdint>

class SystemType;

namespace Dosing {

// A single pump on/off float: demand dosing with a G float in the assembly.
bool IsSingleFloat(const QString& tags, int32_t dosing);

struct TankCalcInput {
    int32_t mode = 0;        // 0 depths to volumes; otherwise volumes to depths
    bool singleFloat = false;
    int32_t stem = 0;        // the vault's float stem, inches
    int32_t roundFlag = 0;   // 0 whole inches, otherwise half inches
};

// Converts in sys and answers true. A tank that gives no finite answer (no gallons
// per inch when volumes are converted to depths) leaves sys as it was and answers
// false. Mode 1 leaves the volumes as entered: run mode 0 afterwards for the
// volumes that the rounded depths hold.
bool CalcTank(SystemType& sys, const TankCalcInput& in);

// The value of a typed depth, volume, burial depth or daily flow: its leading
// number, 0 when it has none, the largest Single when it is beyond that.
float FieldValue(const QString& text);

// The texts the float and volume fields show.
QString DepthText(float depth, int32_t roundFlag);
QString VolumeText(float volume);

} // namespace Dosing
