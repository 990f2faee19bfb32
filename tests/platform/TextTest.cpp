/*
 * Tests the text and number helpers. Val reads the leading number the same way in any locale and
 * always returns a finite value. CSng and CInt saturate at the edges of their types. Str writes
 * the shortest text that reads back to the same value, in fixed notation. TextEquals compares
 * without regard to case, and InStr searches with 1-based positions. StoredSingleText and
 * StoredIntegerText decide what a number field shows after a value is stored.
 */
#include "platform/Text.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace platform;

TEST(Text, ValReadsTheLeadingNumberWhateverTheLocale)
{
    // Reading stops at the first character that cannot continue the number: "1/8" gives 1, and
    // "1,5" gives 1 because a comma is never the decimal point. An exponent with no digits, as in
    // "1e", is ignored.
    struct Case { const char* text; double value; } cases[] = {
        {"", 0}, {"abc", 0}, {"12.5", 12.5}, {"12.5 ft", 12.5}, {"1/8", 1}, {"-3", -3},
        {" 0.125", 0.125}, {".5", 0.5}, {"1e3", 1000}, {"1e", 1}, {"+7", 7}, {"-", 0}, {"1,5", 1},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(Text, ValNeverAnswersANonFiniteNumber)
{
    const double big = std::numeric_limits<double>::max();
    const QString manyDigits(5000, QLatin1Char('9'));
    const QString manyZeros = QStringLiteral("0.") + QString(5000, QLatin1Char('0')) + QStringLiteral("1");
    // Overflow clamps to plus or minus the largest double, and underflow goes to 0, but the
    // subnormal 1e-310 is kept as it is. 5000 nines times 10 to the -5000 is just under 1 and
    // rounds to 1.0.
    struct Case { QString text; double value; } cases[] = {
        {"1e-400", 0}, {"-1e-400", 0}, {"0.1e-330", 0}, {"1e-310", 1e-310}, {manyZeros, 0},
        {"1e309", big}, {"-1e309", -big}, {"+1E+400", big}, {"1e99999999999999999999", big},
        {"1e-99999999999999999999", 0}, {manyDigits, big}, {"-" + manyDigits, -big},
        {manyDigits + "e-5000", 1}, {"0." + manyDigits + "e-400", 0},
        {"00000000000000000000000.5e309", big}, {"1.5e308", 1.5e308}, {"1e309 ft", big},
        {"-0", 0}, {"1e40", 1e40},
    };
    for (const auto& c : cases) {
        const double v = Val(c.text);
        EXPECT_TRUE(std::isfinite(v)) << c.text.left(40).toStdString();
        EXPECT_DOUBLE_EQ(v, c.value) << c.text.left(40).toStdString();
        // No case may give a negative zero, including "-0" and "-1e-400".
        EXPECT_FALSE(std::signbit(v) && v == 0) << c.text.left(40).toStdString();
    }
}

TEST(Text, CSngSaturatesAtTheSingleRange)
{
    const float big = std::numeric_limits<float>::max();
    const double inf = std::numeric_limits<double>::infinity();
    // Infinities clamp to the largest float with their sign, and NaN gives 0. 3.4028235e38 lies
    // just above the largest float and still gives exactly that maximum. A tiny value of either
    // sign becomes a positive 0.
    struct Case { double value; float single; } cases[] = {
        {1e40, big}, {-1e40, -big}, {inf, big}, {-inf, -big}, {std::nan(""), 0},
        {1e-50, 0}, {-1e-50, 0}, {12.5, 12.5f}, {double(big), big}, {3.4028235e38, big},
    };
    for (const auto& c : cases) {
        const float f = CSng(c.value);
        EXPECT_EQ(f, c.single) << c.value;
        EXPECT_FALSE(std::signbit(f) && f == 0) << c.value;
    }
}

TEST(Text, CIntSaturatesAndMapsNaNToZero)
{
    // Conversion truncates toward zero, so 2.9 gives 2 and -2.9 gives -2. Anything beyond the
    // int32 range clamps to its limits.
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
    // Small values are written in full decimal form rather than with an exponent.
    EXPECT_EQ(Str(1e-7), "0.0000001");
    EXPECT_EQ(StrF(0.1f), "0.1");
    EXPECT_EQ(StrF(3.7854118f), "3.7854118");
    // Negative zero is written as "0", with no minus sign.
    EXPECT_EQ(Str(-0.0), "0");
}

TEST(Text, ComparisonIgnoresCase)
{
    EXPECT_TRUE(TextEquals("Sch 40", "SCH 40"));
    EXPECT_FALSE(TextEquals("40", "80"));
    // Positions count from 1, and 0 means not found. Starting at position 4 skips the lower-case c
    // and finds the upper-case C at 6.
    EXPECT_EQ(InStr(1, "abcABC", "C"), 3);
    EXPECT_EQ(InStr(4, "abcABC", "c"), 6);
    EXPECT_EQ(InStr(1, "abc", "x"), 0);
}

// What a number field is left showing: a plain decimal a Single holds stays as typed;
// anything the store has to change shows the stored value instead.
TEST(Text, StoredTextKeepsPlainNumbersAndReplacesWhatTheStoreChanges)
{
    const QString nines(400, QLatin1Char('9'));
    const QString largest = StrF(std::numeric_limits<float>::max());
    // The single column is what a Single field shows, and the whole column what an integer field
    // shows. Plain decimals such as "12.50" and "007" stay as typed in a Single field, while the
    // integer field truncates "12.50" to "12". Text the store has to change, such as "1e3" or an
    // overflow, is replaced by the stored value.
    struct Case { QString text, single, whole; } cases[] = {
        {"", "", ""},
        {"12", "12", "12"},
        {"12.50", "12.50", "12"},
        {"-3.5", "-3.5", "-3"},
        {".5", ".5", "0"},
        {"007", "007", "007"},
        {"1e3", "1000", "1000"},
        {"1e308", largest, "2147483647"},
        {"-1e308", "-" + largest, "-2147483648"},
        {nines, largest, "2147483647"},
        {"1/0", "1", "1"},
        {"NaN", "0", "0"},
        {"INF", "0", "0"},
        {"-0", "0", "0"},
        {"-0.0", "0", "0"},
        {"1e-50", "0", "0"},
        {"12 ft", "12", "12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.left(20).toStdString());
        EXPECT_EQ(StoredSingleText(c.text), c.single);
        EXPECT_EQ(StoredIntegerText(c.text), c.whole);
        // Whatever is shown reads back as what was stored.
        EXPECT_EQ(SngVal(StoredSingleText(c.text)), SngVal(c.text));
        EXPECT_EQ(CInt(Val(StoredIntegerText(c.text))), CInt(Val(c.text)));
    }
    // Unlike CSng, RoundSng lets NaN through, while values beyond the float range still clamp to
    // plus or minus the largest float.
    EXPECT_TRUE(std::isnan(RoundSng(std::nan(""))));
    EXPECT_EQ(RoundSng(1e300), std::numeric_limits<float>::max());
    EXPECT_EQ(RoundSng(-1e300), -std::numeric_limits<float>::max());
}
