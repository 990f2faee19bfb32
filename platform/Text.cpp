/*
 * Converts between text and numbers with fixed edge rules. Val reads the longest decimal prefix of
 * trimmed text, turns out-of-range results into the largest double or 0, and never yields -0. CSng
 * and CInt clamp into float and int32 ranges. The ShowsStored checks accept text that is plain
 * decimal and stays in range, and the Stored…Text functions otherwise replace it with the
 * converted value's text. Str writes numbers in fixed notation, while TextEquals and InStr match
 * without regard to case, InStr counting from 1.
 */
#include "platform/Text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace platform {

namespace {
// Returns the first non-digit, or end.
const char* skipDigits(const char* p, const char* end)
{
    while (p < end && *p >= '0' && *p <= '9') ++p;
    return p;
}

// Whether a number too far out for a double lies beyond the largest one rather
// than below the smallest: the power of ten of its first significant digit decides.
bool beyondLargest(const char* digits, const char* digitsEnd, const char* exponent, const char* end)
{
    // power becomes the power of ten of the first significant digit: for "123.4" the integer part
    // has 3 digits, giving 2; for "0.005" two zeros follow the point, giving -3.
    long long power = 0;
    const char* p = digits;
    while (p < digitsEnd && *p == '0') ++p;
    const char* intEnd = skipDigits(p, digitsEnd);
    if (intEnd > p) {
        power = intEnd - p - 1;
    } else {
        if (p < digitsEnd && *p == '.') ++p;
        const char* first = p;
        while (p < digitsEnd && *p == '0') ++p;
        power = -(p - first) - 1;
    }
    if (exponent < end) {
        const bool negative = *exponent == '-';
        if (*exponent == '+' || *exponent == '-') ++exponent;
        long long e = 0;
        // Past a billion the answer no longer changes; stop before the count overflows.
        for (; exponent < end && e < 1000000000LL; ++exponent) e = e * 10 + (*exponent - '0');
        // The exponent shifts that power: "1e400" gives 400, while "0.001e-400" gives -403.
        power += negative ? -e : e;
    }
    // An out-of-range value sits far above or far below 1, so the sign of power alone decides the
    // side.
    return power > 0;
}
} // namespace

double Val(const QString& text)
{
    const QByteArray bytes = text.trimmed().toLatin1();
    const char* p = bytes.constData();
    const char* end = p + bytes.size();
    // Take the longest prefix that looks like a decimal number, then parse that.
    const char* q = p;
    if (q < end && (*q == '+' || *q == '-')) ++q;
    const char* digitsStart = q;
    q = skipDigits(q, end);
    if (q < end && *q == '.') q = skipDigits(q + 1, end);
    // Text with no digits, such as "", "-", "." or "-.", reads as 0.
    if (q == digitsStart || (q == digitsStart + 1 && *digitsStart == '.')) return 0.0;
    const char* digitsEnd = q;
    const char* exponent = q;
    // The exponent counts only when a digit follows, so "2e" and "2e+" read as 2 and exponent
    // stays at digitsEnd, which means no exponent to beyondLargest.
    if (q < end && (*q == 'e' || *q == 'E')) {
        const char* e = q + 1;
        if (e < end && (*e == '+' || *e == '-')) ++e;
        if (e < end && *e >= '0' && *e <= '9') {
            exponent = q + 1;
            q = skipDigits(e, end);
        }
    }
    // from_chars accepts a leading '-' but not a '+', so only the plus sign is skipped.
    const char* start = (*p == '+') ? p + 1 : p;
    double value = 0.0;
    const auto res = std::from_chars(start, q, value);
    if (res.ec == std::errc::result_out_of_range) {
        // No text ever reads as an infinity: beyond the range is the largest number, below it 0.
        if (!beyondLargest(digitsStart, digitsEnd, exponent, q)) return 0.0;
        const double largest = std::numeric_limits<double>::max();
        return (*p == '-') ? -largest : largest;
    }
    // Returning a literal 0.0 turns "-0" or "-0.0" into positive zero.
    if (res.ec != std::errc() || value == 0.0) return 0.0; // no "-0"
    return value;
}

// NaN gives 0, and values past the float range clamp (1e39 gives the largest float). Values that
// round to zero, including negative zero, come back as positive zero.
float CSng(double value)
{
    if (std::isnan(value)) return 0.0f;
    const double largest = std::numeric_limits<float>::max();
    if (value > largest) return std::numeric_limits<float>::max();
    if (value < -largest) return -std::numeric_limits<float>::max();
    const float single = static_cast<float>(value);
    return single == 0.0f ? 0.0f : single;
}

// Differs from CSng only in letting NaN through instead of turning it into 0.
float RoundSng(double value) { return std::isnan(value) ? std::numeric_limits<float>::quiet_NaN() : CSng(value); }

float SngVal(const QString& text) { return CSng(Val(text)); }

namespace {
// Optional sign, digits with at most one point, at least one digit, nothing else.
bool plainDecimal(const QString& text, bool point)
{
    const QString t = text.trimmed();
    qsizetype i = (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))) ? 1 : 0;
    bool digit = false, seenPoint = false, nonZero = false;
    for (; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            digit = true;
            nonZero = nonZero || c != QLatin1Char('0');
        } else if (point && c == QLatin1Char('.') && !seenPoint) {
            seenPoint = true;
        } else {
            return false;
        }
    }
    // A zero with a minus sign is stored as plain 0.
    return digit && (nonZero || !t.startsWith(QLatin1Char('-')));
}
} // namespace

// Empty text counts as shown. Exponent forms such as "1e3" fail the plain-decimal test, and so
// does nonzero text that rounds to zero as a float.
bool ShowsStoredSingle(const QString& text)
{
    if (text.isEmpty()) return true;
    if (!plainDecimal(text, true)) return false;
    const double v = Val(text);
    const float f = CSng(v);
    return std::fabs(v) <= double(std::numeric_limits<float>::max()) && (f != 0.0f || v == 0.0);
}

bool ShowsStoredInteger(const QString& text)
{
    if (text.isEmpty()) return true;
    if (!plainDecimal(text, false)) return false;
    const double v = Val(text);
    // "3000000000" is out of range, so StoredIntegerText replaces it with "2147483647".
    return v >= -2147483648.0 && v <= 2147483647.0;
}

QString StoredSingleText(const QString& text)
{
    // For example "1e3" is not plain, so it becomes StrF(1000.0f), which is "1000".
    return ShowsStoredSingle(text) ? text : StrF(SngVal(text));
}

QString StoredIntegerText(const QString& text)
{
    return ShowsStoredInteger(text) ? text : QString::number(CInt(Val(text)));
}

int32_t CInt(double value)
{
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    // 2.9 gives 2 and -2.9 gives -2.
    return static_cast<int32_t>(value); // truncates toward zero
}

namespace {
template <typename T> QString shortest(T value)
{
    if (std::isnan(value)) return QStringLiteral("NaN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    char buf[400];
    // Fixed notation with the shortest digits that read back to the same value, so 1e20 prints all
    // its digits rather than an exponent.
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    QString s = QString::fromLatin1(buf, int(res.ptr - buf));
    // Negative zero prints as "-0", which is normalised here.
    if (s == QLatin1String("-0")) s = QStringLiteral("0");
    return s;
}
} // namespace

QString Str(double value) { return shortest(value); }
QString StrF(float value) { return shortest(value); }

bool TextEquals(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

int InStr(int start, const QString& text, const QString& find)
{
    if (start < 1) start = 1;
    // An empty find matches at start while start is at most one past the end: InStr(3, "ab", "")
    // is 3 and InStr(4, "ab", "") is 0.
    if (find.isEmpty()) return start <= text.size() + 1 ? start : 0;
    const qsizetype at = text.indexOf(find, start - 1, Qt::CaseInsensitive);
    // Positions count from 1 and 0 means not found: InStr(1, "Pipe", "IP") is 2.
    return at < 0 ? 0 : int(at + 1);
}

} // namespace platform
