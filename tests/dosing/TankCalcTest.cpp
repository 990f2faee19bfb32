#include "core/Globals.h"
#include "core/SystemType.h"
#include "dosing/TankCalc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Height 60, invert 50, lid 4, 10 gallons per inch: invert depth 14, freeboard 100.
SystemType Tank(int dosing, float surge, float reserve)
{
    SystemType s;
    s.DKTankHeight = 60;
    s.DKTankInvertHeight = 50;
    s.DKTankLidThickness = 4;
    s.DKTankGalPerInch = 10;
    s.DKDosing = dosing;
    s.DKTankSurge = surge;
    s.DKTankReserve = reserve;
    return s;
}

// Volumes to depths, then the volumes those depths hold, as leaving a volume field does.
SystemType Convert(SystemType s, int stem, int roundFlag, bool single = false)
{
    EXPECT_TRUE(Dosing::CalcTank(s, {1, single, stem, roundFlag}));
    EXPECT_TRUE(Dosing::CalcTank(s, {0, single, stem, roundFlag}));
    return s;
}

TEST(TankCalc, VolumesToDepthsAndBack)
{
    struct Case {
        const char* what;
        int dosing;
        float surge, reserve;
        int stem, roundFlag;
        float hwa, on, off, ro, surgeAfter, reserveAfter;
    } cases[] = {
        {"demand, whole inches", 0, 45, 150, 27, 0, 19, 22, 27, 29, 50, 150},
        {"timed, whole inches", 1, 45, 150, 27, 0, 19, 24, 26, 28, 50, 150},
        {"demand, half inches", 0, 45, 150, 27, 1, 19, 22.5f, 27, 29, 45, 150},
        {"timed, half inches", 1, 42, 153, 27, 1, 19.5f, 24, 26, 28, 45, 155},
        {"a dose under 2 inches pushes the off float down", 0, 10, 150, 27, 0, 19, 26, 28, 29, 20, 150},
        {"a reserve under the freeboard raises the alarm to the invert", 0, 45, 50, 27, 0, 14, 22, 27, 29, 50, 100},
        {"the 68-inch vault's longer stem", 0, 50, 150, 37, 0, 19, 32, 37, 39, 50, 150},
    };
    for (const Case& c : cases) {
        const SystemType s = Convert(Tank(c.dosing, c.surge, c.reserve), c.stem, c.roundFlag);
        EXPECT_FLOAT_EQ(s.DKFloatHWA, c.hwa) << c.what;
        EXPECT_FLOAT_EQ(s.DKFloatOn, c.on) << c.what;
        EXPECT_FLOAT_EQ(s.DKFloatOff, c.off) << c.what;
        EXPECT_FLOAT_EQ(s.DKFloatRO, c.ro) << c.what;
        EXPECT_FLOAT_EQ(s.DKTankSurge, c.surgeAfter) << c.what;
        EXPECT_FLOAT_EQ(s.DKTankReserve, c.reserveAfter) << c.what;
        EXPECT_FLOAT_EQ(s.DKTankFreeboard, 100) << c.what;
    }
}

TEST(TankCalc, DepthsToVolumes)
{
    SystemType s = Tank(0, 0, 0);
    s.DKFloatHWA = 40, s.DKFloatOn = 30, s.DKFloatOff = 20, s.DKFloatRO = 18;
    // Depths in the wrong order give negative volumes, kept as they are.
    ASSERT_TRUE(Dosing::CalcTank(s, {0, false, 27, 0}));
    EXPECT_FLOAT_EQ(s.DKTankSurge, -100);
    EXPECT_FLOAT_EQ(s.DKTankReserve, 360);
    EXPECT_FLOAT_EQ(s.DKFloatHWA, 40);
    // A single on/off float always doses 4 inches of tank.
    ASSERT_TRUE(Dosing::CalcTank(s, {0, true, 27, 0}));
    EXPECT_FLOAT_EQ(s.DKTankSurge, 40);
    // Timed dosing: the surge lies between the alarm and the timer float.
    s = Tank(1, 0, 0);
    s.DKFloatHWA = 19, s.DKFloatOn = 24.5f;
    ASSERT_TRUE(Dosing::CalcTank(s, {0, false, 27, 1}));
    EXPECT_FLOAT_EQ(s.DKTankSurge, 55);
}

TEST(TankCalc, NoTankDataLeavesTheRecordAlone)
{
    for (float perInch : {0.f, -3.f, NAN, INFINITY}) {
        SystemType s = Tank(0, 45, 150);
        s.DKTankGalPerInch = perInch;
        s.DKFloatHWA = 19, s.DKFloatOn = 22, s.DKFloatOff = 27, s.DKFloatRO = 29;
        EXPECT_FALSE(Dosing::CalcTank(s, {1, false, 27, 0})) << perInch;
        EXPECT_EQ(s.DKFloatOn, 22);
        EXPECT_EQ(s.DKTankSurge, 45);
    }
    // Depths to volumes without a tank gives zero volumes, which the checks mark.
    SystemType s = Tank(0, 45, 150);
    s.DKTankGalPerInch = 0;
    s.DKFloatOn = 22, s.DKFloatOff = 27;
    EXPECT_TRUE(Dosing::CalcTank(s, {0, false, 27, 0}));
    EXPECT_EQ(s.DKTankSurge, 0);
}

TEST(TankCalc, FieldTexts)
{
    EXPECT_EQ(Dosing::DepthText(23.25f, 0), "23");
    EXPECT_EQ(Dosing::DepthText(22.5f, 1), "22.5");
    EXPECT_EQ(Dosing::DepthText(22, 1), "22.0");
    EXPECT_EQ(Dosing::VolumeText(149.6f), "150");
}

} // namespace
