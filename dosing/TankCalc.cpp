#include "dosing/TankCalc.h"

#include "core/Globals.h"
#include "core/SystemType.h"
#include "platform/Text.h"

#include <cmath>

namespace Dosing {

bool IsSingleFloat(const QString& tags, int32_t dosing)
{
    return dosing == 0 && Globals::InList(tags, QStringLiteral("G"), QStringLiteral(",")) != 0;
}

namespace {

struct Levels {
    double hwa, on, off, ro, surge, reserve, freeboard;
};

double WholeOrHalf(double x, bool half, double (*whole)(double), float (*halfStep)(float))
{
    return half ? static_cast<double>(halfStep(platform::CSng(x))) : whole(x);
}

double RoundNearest(double x) { return std::round(x); }
double FloorOf(double x) { return std::floor(x); }
double CeilOf(double x) { return std::ceil(x); }

// Volumes to depths. Demand dosing hangs the off float at the stem and the
// redundant-off float 2 inches below; timed dosing stacks the floats under the
// timer float.
void DepthsFromVolumes(Levels& v, const SystemType& s, const TankCalcInput& in)
{
    const double g = s.DKTankGalPerInch;
    const double lid = s.DKTankLidThickness;
    const double invertDepth = double(s.DKTankHeight) - s.DKTankInvertHeight + lid;
    const bool half = in.roundFlag != 0;
    if (s.DKDosing == 0) {
        v.ro = in.stem + 2.0;
        v.off = in.stem;
        v.on = WholeOrHalf(v.off - v.surge / g, half, FloorOf, Globals::HalfFloor);
        if (v.off - v.on < 2)
            v.off = v.on + 2;
        v.hwa = WholeOrHalf(v.reserve / g, half, RoundNearest, Globals::HalfRound) + lid;
        if (v.hwa < invertDepth)
            v.hwa = invertDepth;
        return;
    }
    v.hwa = WholeOrHalf(v.reserve / g, half, CeilOf, Globals::HalfCeil) + lid;
    if (v.hwa < invertDepth)
        v.hwa = invertDepth;
    v.on = WholeOrHalf(v.hwa + v.surge / g, half, CeilOf, Globals::HalfCeil);
    v.off = v.on + 2;
    v.ro = v.off + 2;
}

void VolumesFromDepths(Levels& v, const SystemType& s, const TankCalcInput& in)
{
    const double g = s.DKTankGalPerInch;
    if (s.DKDosing == 0)
        v.surge = in.singleFloat ? 4 * g : (v.off - v.on) * g;
    else
        v.surge = (v.on - v.hwa) * g;
    v.reserve = (v.hwa - s.DKTankLidThickness) * g;
}

// A level beyond the Single range is still a number: it is stored as the largest
// Single, so depths and the volumes derived from them agree again when the design
// is opened. Only a level that is no number (no usable tank) stops the conversion.
bool AllFinite(const Levels& v)
{
    for (double x : {v.hwa, v.on, v.off, v.ro, v.surge, v.reserve, v.freeboard})
        if (!std::isfinite(x))
            return false;
    return true;
}

} // namespace

bool CalcTank(SystemType& s, const TankCalcInput& in)
{
    Levels v{s.DKFloatHWA, s.DKFloatOn, s.DKFloatOff, s.DKFloatRO, s.DKTankSurge, s.DKTankReserve, 0};
    if (in.mode == 0)
        VolumesFromDepths(v, s, in);
    else if (std::isfinite(s.DKTankGalPerInch) && s.DKTankGalPerInch > 0)
        DepthsFromVolumes(v, s, in);
    else
        return false;
    v.freeboard = (double(s.DKTankHeight) - s.DKTankInvertHeight) * s.DKTankGalPerInch;
    if (!AllFinite(v))
        return false;
    s.DKTankFreeboard = platform::CSng(v.freeboard);
    s.DKTankSurge = platform::CSng(v.surge);
    s.DKTankReserve = platform::CSng(v.reserve);
    s.DKFloatOn = platform::CSng(v.on);
    s.DKFloatOff = platform::CSng(v.off);
    s.DKFloatRO = platform::CSng(v.ro);
    s.DKFloatHWA = platform::CSng(v.hwa);
    return true;
}

float FieldValue(const QString& text) { return platform::SngVal(text); }

QString DepthText(float depth, int32_t roundFlag)
{
    return Globals::FormatDecimal(platform::StrF(depth), roundFlag);
}

QString VolumeText(float volume)
{
    return Globals::FormatDecimal(platform::StrF(volume), 0);
}

} // namespace Dosing
