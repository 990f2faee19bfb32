#include "core/Globals.h"

#include <gtest/gtest.h>

namespace {

struct ConvertCase {
    float value;
    int from;
    int to;
    double expected;
};

TEST(UnitConvert, KeysOfTheTable)
{
    const ConvertCase cases[] = {
        {1, 4, 1, 25.4},         {25.4f, 1, 4, 1.0},       {12, 5, 4, 144},
        {1, 5, 3, 12 * 0.0254},  {1, 3, 5, (100 / 2.54) / 12}, {1, 7, 6, 3.7854118},
        {3.7854118f, 6, 7, 1.0}, {100, 2, 3, 1},           {1, 3, 1, 1000},
        {30.48f, 2, 5, 1.0},     {24, 4, 5, 2},            {2, 5, 1, 609.6},
        {7.5f, 4, 4, 7.5},       {7.5f, 1, 1, 7.5},        {1, 1, 2, 0.1},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(Globals::UnitConvert(c.value, c.from, c.to), float(c.expected))
            << c.value << " " << c.from << "->" << c.to;
    }
}

TEST(UnitConvert, KeysOutsideTheTableGiveZero)
{
    EXPECT_EQ(Globals::UnitConvert(5, 6, 6), 0.0f);
    EXPECT_EQ(Globals::UnitConvert(5, 7, 7), 0.0f);
    EXPECT_EQ(Globals::UnitConvert(5, 1, 6), 0.0f);
    EXPECT_EQ(Globals::UnitConvert(5, 7, 4), 0.0f);
    EXPECT_EQ(Globals::UnitConvert(5, 0, 0), 0.0f);
    EXPECT_EQ(Globals::UnitConvert(5, 9, 9), 0.0f);
}

TEST(UnitConvert, OnlyTheCombinedKeyCounts)
{
    // 0 * 10 + 14 is the key of millimetres to inches.
    EXPECT_FLOAT_EQ(Globals::UnitConvert(25.4f, 0, 14), 1.0f);
}

TEST(UnitConvert, RoundsOnceToSingle)
{
    // Worked in double, then stored: one foot in metres is exactly float(0.3048).
    EXPECT_EQ(Globals::UnitConvert(1, 5, 3), float(12 * 0.0254));
}

} // namespace
