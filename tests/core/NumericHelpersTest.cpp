/*
 * Checks the Globals numeric helpers: UnitConvert over its key table, rounding of decimal text,
 * fraction parsing, rounding to halves, and comparison at a fixed number of decimal digits. No
 * test here sets the unit flag.
 */
#include "core/Globals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct ConvertCase {
    float value;
    int from;
    int to;
    double expected;
};

// Per the calctest helpers, key 4 to 1 takes 1 to 25.4 and 5 to 4 takes 12 to 144; a few same-key
// pairs return the value unchanged.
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
    // Pairs absent from the table give 0, even a same-key pair such as 6 to 6, unlike 4 to 4 and 1
    // to 1.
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

namespace {

// Digits round half away from zero and carry into the whole part, as in 9.99 to 10.0. Text without
// a point gets one plus zeros, but text that has a point and fewer digits comes back as it was
// ("7.", and "2.5" at 2). -0.3 at 0 places gives "0". NaN and INF pass through.
TEST(FormatDecimal, RoundsDigitsWithCarry)
{
    const struct {
        const char* text;
        int places;
        const char* expected;
    } cases[] = {
        {"2.45", 1, "2.5"},   {"2.44", 1, "2.4"},    {"0.35", 1, "0.4"},   {"2.96", 1, "3.0"},
        {"9.99", 1, "10.0"},  {"-2.96", 1, "-3.0"},  {"-2.45", 1, "-2.5"}, {"0.95", 1, "1.0"},
        {"99.995", 2, "100.00"}, {"-9.96", 1, "-10.0"}, {".96", 1, "1.0"}, {"1.2349", 3, "1.235"},
        {"7", 1, "7.0"},      {"12", 2, "12.00"},    {"", 2, ".00"},       {"7.", 2, "7."},
        {"2.5", 2, "2.5"},    {"3.14159", 3, "3.142"}, {"0.04", 1, "0.0"},
        {"2.7", 0, "3"},      {"-2.7", 0, "-3"},     {"2.5", 0, "3"},      {"-0.3", 0, "0"},
        {"123456789012", 0, "123456789012"}, {"NaN", 1, "NaN"}, {"INF", 0, "INF"}, {"-INF", 2, "-INF"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Globals::FormatDecimal(QString::fromLatin1(c.text), c.places),
                  QString::fromLatin1(c.expected))
            << c.text << " at " << c.places;
    }
}

TEST(StringDivision, NumbersAndFractions)
{
    EXPECT_FLOAT_EQ(Globals::StringDivision("1/8"), 0.125f);
    EXPECT_FLOAT_EQ(Globals::StringDivision("1/4"), 0.25f);
    EXPECT_FLOAT_EQ(Globals::StringDivision("3/16"), 0.1875f);
    EXPECT_FLOAT_EQ(Globals::StringDivision("5/32"), 0.15625f);
    EXPECT_FLOAT_EQ(Globals::StringDivision("0.125"), 0.125f);
    EXPECT_FLOAT_EQ(Globals::StringDivision("5"), 5.0f);
    // An empty string or a missing numerator gives 0, while 1/0 and 0/0 follow float division.
    EXPECT_EQ(Globals::StringDivision(""), 0.0f);
    EXPECT_EQ(Globals::StringDivision("/8"), 0.0f);
    EXPECT_TRUE(std::isinf(Globals::StringDivision("1/0")));
    EXPECT_TRUE(std::isnan(Globals::StringDivision("0/0")));
    // Each side reads as a number a Single holds.
    EXPECT_EQ(Globals::StringDivision("1e-400/8"), 0.0f);
    EXPECT_EQ(Globals::StringDivision("1e309/1"), std::numeric_limits<float>::max());
    EXPECT_EQ(Globals::StringDivision("1e40"), std::numeric_limits<float>::max());
}

TEST(HalfSteps, RoundCeilFloor)
{
    const struct {
        float x;
        float round, ceil, floor;
    } cases[] = {
        {3.2f, 3.0f, 3.5f, 3.0f},   {3.3f, 3.5f, 3.5f, 3.0f},    {3.8f, 4.0f, 4.0f, 3.5f},
        {4.0f, 4.0f, 4.0f, 4.0f},   {3.5f, 3.5f, 3.5f, 3.5f},    {3.7f, 3.5f, 4.0f, 3.5f},
        {2.25f, 2.5f, 2.5f, 2.0f},  {2.75f, 3.0f, 3.0f, 2.5f},   {4.49f, 4.5f, 4.5f, 4.0f},
        {-0.3f, -0.5f, 0.0f, -0.5f}, {-2.25f, -2.0f, -2.0f, -2.5f}, {0.0f, 0.0f, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Globals::HalfRound(c.x), c.round) << c.x;
        EXPECT_EQ(Globals::HalfCeil(c.x), c.ceil) << c.x;
        EXPECT_EQ(Globals::HalfFloor(c.x), c.floor) << c.x;
    }
    EXPECT_TRUE(std::isnan(Globals::HalfRound(NAN)));
    // 3e9 lies beyond the 32-bit integer range and must come back unchanged.
    EXPECT_EQ(Globals::HalfFloor(3e9f), 3e9f); // beyond the Integer range: no saturation
}

// 1.05 and 1.0 fall in the same tenth, so ">" is false and "=" true. Unknown operators such as
// "=>", "" and "==" give false.
TEST(FPop, ComparesInWholeTenths)
{
    const struct {
        const char* op;
        float a, b;
        bool expected;
    } cases[] = {
        {">", 1.05f, 1.0f, false}, {"=", 1.05f, 1.0f, true},  {">=", 18.0f, 18.0f, true},
        {"<", 17.9f, 18.0f, true}, {"<=", 18.0f, 17.9f, false}, {"<>", 2.0f, 2.1f, true},
        {"<>", 2.0f, 2.0f, false}, {"=", 0.7f, 0.7f, true}, {">", 2.1f, 2.0f, true},
        {"<=", 2.1f, 2.1f, true}, {"=>", 2.0f, 1.0f, false}, {"", 1.0f, 1.0f, false},
        {"==", 1.0f, 1.0f, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Globals::FPop(QString::fromLatin1(c.op), c.a, c.b, 1), c.expected)
            << c.a << " " << c.op << " " << c.b;
    }
    // Two digits: twentieths.
    EXPECT_TRUE(Globals::FPop(">", 1.06f, 1.0f, 2));
}

} // namespace
