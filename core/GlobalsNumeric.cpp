// Numeric and unit helpers of the Globals module.
#include "core/ErrorReportingProperties.h"
#include "core/Globals.h"
#include "platform/Text.h"

#include <cmath>

namespace Globals {

float UnitConvert(float value, int32_t fromUnit, int32_t toUnit)
{
    float result = 0.0f;
    Guarded("Global-UnitConvert", [&](int&) {
        // Only the combined key decides; out-of-table pairs give 0.
        const int64_t key = int64_t(fromUnit) * 10 + toUnit;
        const double v = value;
        double r = 0.0;
        switch (key) {
        case 11: r = v; break;
        case 12: r = v / 10; break;
        case 13: r = v / 1000; break;
        case 14: r = v / 25.4; break;
        case 15: r = (v / 25.4) / 12; break;
        case 21: r = v * 10; break;
        case 22: r = v; break;
        case 23: r = v / 100; break;
        case 24: r = v / 2.54; break;
        case 25: r = (v / 2.54) / 12; break;
        case 31: r = v * 1000; break;
        case 32: r = v * 100; break;
        case 33: r = v; break;
        case 34: r = (v / 2.54) * 100; break;
        case 35: r = ((v / 2.54) * 100) / 12; break;
        case 41: r = v * 25.4; break;
        case 42: r = v * 2.54; break;
        case 43: r = v * 0.0254; break;
        case 44: r = v; break;
        case 45: r = v / 12; break;
        case 51: r = (v * 12) * 25.4; break;
        case 52: r = (v * 12) * 2.54; break;
        case 53: r = (v * 12) * 0.0254; break;
        case 54: r = v * 12; break;
        case 55: r = v; break;
        case 67: r = v / 3.7854118; break;
        case 76: r = v * 3.7854118; break;
        default: r = 0.0; break;
        }
        // Beyond the Single range is the largest Single, never infinity.
        result = platform::RoundSng(r);
    });
    return result;
}

namespace {

// Adds one unit in the last digit of text, carrying leftwards through nines and
// into the integer part; a sign or any other non-digit stops the walk and the
// carry becomes a new leading "1" there ("-9.9" -> "-10.0", ".96" -> "1.0").
void carryIntoLastDigit(QString& text)
{
    int i = int(text.size()) - 1;
    while (i >= 0) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('.')) {
            --i;
            continue;
        }
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) break;
        if (c != QLatin1Char('9')) {
            text[i] = QChar(c.unicode() + 1);
            return;
        }
        text[i] = QLatin1Char('0');
        --i;
    }
    text.insert(i + 1, QLatin1Char('1'));
}

} // namespace

QString FormatDecimal(const QString& s, int32_t places)
{
    QString result;
    Guarded("Global-FormatDecimal", [&](int& checkpoint) {
        // A value that is not a finite number is shown as written ("NaN", "INF"),
        // not as "NaN.0" or as 0.
        if (platform::TextEquals(s, QStringLiteral("NaN")) || platform::TextEquals(s, QStringLiteral("INF")) ||
            platform::TextEquals(s, QStringLiteral("-INF"))) {
            result = s;
            return;
        }
        if (places <= 0) {
            // Halfway values go away from zero, as the digit rounding below does.
            result = platform::Str(std::round(platform::Val(s)));
            return;
        }
        const qsizetype p = s.indexOf(QLatin1Char('.'));
        if (p < 0) {
            result = s + QLatin1Char('.') + QString(places, QLatin1Char('0'));
            return;
        }
        checkpoint = 1;
        const QString integerPart = s.left(p);
        const QString fraction = s.mid(p + 1);
        const QString kept = fraction.left(places);
        const QString rest = fraction.mid(places);
        checkpoint = 2;
        const double next = rest.isEmpty() ? 0.0 : platform::Val(rest.left(1));
        result = integerPart + QLatin1Char('.') + kept;
        if (next >= 5 && !kept.isEmpty()) carryIntoLastDigit(result);
    });
    return result;
}

float StringDivision(const QString& s)
{
    float result = 0.0f;
    Guarded("Global-StringDivision", [&](int&) {
        const qsizetype p = s.indexOf(QLatin1Char('/'));
        if (p < 0) {
            result = platform::CSng(platform::Val(s));
            return;
        }
        const float a = platform::CSng(platform::Val(s.left(p)));
        const float b = platform::CSng(platform::Val(s.mid(p + 1)));
        // A zero denominator follows IEEE 754: infinite, or NaN for 0/0.
        result = static_cast<float>(double(a) / double(b));
    });
    return result;
}

float FractionValue(const QString& s)
{
    const float v = StringDivision(s);
    return std::isfinite(v) ? v : 0.f;
}

QString StoredFractionText(const QString& s)
{
    if (!s.contains(QLatin1Char('/'))) return platform::StoredSingleText(s);
    return std::isfinite(StringDivision(s)) ? s : platform::StrF(FractionValue(s));
}

// The floor is kept in double so that values beyond the Integer range and
// non-finite values flow on unchanged instead of saturating.
float HalfRound(float x)
{
    const double i = std::floor(double(x));
    const double f = double(x) - i;
    if (f < 0.25) return static_cast<float>(i);
    if (f < 0.75) return static_cast<float>(i + 0.5);
    return static_cast<float>(i + 1);
}

float HalfCeil(float x)
{
    const double i = std::floor(double(x));
    const double f = double(x) - i;
    if (f == 0) return static_cast<float>(i);
    if (f > 0 && f <= 0.5) return static_cast<float>(i + 0.5);
    return static_cast<float>(i + 1);
}

float HalfFloor(float x)
{
    const double i = std::floor(double(x));
    const double f = double(x) - i;
    if (f < 0.5) return static_cast<float>(i);
    return static_cast<float>(i + 0.5);
}

bool FPop(const QString& op, float a, float b, int32_t digits)
{
    // Each side goes to the nearest whole step: dropping the fraction would put
    // 2.1 (held as 2.0999999) one tenth below 2.1.
    const double scale = 10.0 * digits;
    const int32_t ia = platform::CInt(std::round(double(a) * scale));
    const int32_t ib = platform::CInt(std::round(double(b) * scale));
    if (op == QLatin1String("=")) return ia == ib;
    if (op == QLatin1String("<")) return ia < ib;
    if (op == QLatin1String(">")) return ia > ib;
    if (op == QLatin1String("<=")) return ia <= ib;
    if (op == QLatin1String(">=")) return ia >= ib;
    if (op == QLatin1String("<>")) return ia != ib;
    return false;
}

} // namespace Globals
