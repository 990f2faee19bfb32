#include "platform/Text.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace platform;

TEST(Text, ValReadsTheLeadingNumberWhateverTheLocale)
{
    struct Case { const char* text; double value; } cases[] = {
        {"", 0}, {"abc", 0}, {"12.5", 12.5}, {"12.5 ft", 12.5}, {"1/8", 1}, {"-3", -3},
        {" 0.125", 0.125}, {".5", 0.5}, {"1e3", 1000}, {"1e", 1}, {"+7", 7}, {"-", 0}, {"1,5", 1},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(Text, CIntSaturatesAndMapsNaNToZero)
{
    EXPECT_EQ(CInt(2.9), 2);
    EXPECT_EQ(CInt(-2.9), -2);
    EXPECT_EQ(CInt(std::nan("")), 0);
    EXPECT_EQ(CInt(1e12), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(CInt(-1e12), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(CInt(std::numeric_limits<double>::infinity()), std::numeric_limits<int32_t>::max());
}

TEST(Text, StrIsShortestRoundTripInFixedNotation)
{
    EXPECT_EQ(Str(0.1), "0.1");
    EXPECT_EQ(Str(150), "150");
    EXPECT_EQ(Str(-2.5), "-2.5");
    EXPECT_EQ(Str(1e-7), "0.0000001");
    EXPECT_EQ(StrF(0.1f), "0.1");
    EXPECT_EQ(StrF(3.7854118f), "3.7854118");
    EXPECT_EQ(Str(-0.0), "0");
}

TEST(Text, ComparisonIgnoresCase)
{
    EXPECT_TRUE(TextEquals("Sch 40", "SCH 40"));
    EXPECT_FALSE(TextEquals("40", "80"));
    EXPECT_EQ(InStr(1, "abcABC", "C"), 3);
    EXPECT_EQ(InStr(4, "abcABC", "c"), 6);
    EXPECT_EQ(InStr(1, "abc", "x"), 0);
}
