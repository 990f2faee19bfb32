#include "platform/Text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace platform {

double Val(const QString& text)
{
    const QByteArray bytes = text.trimmed().toLatin1();
    const char* p = bytes.constData();
    const char* end = p + bytes.size();
    // Take the longest prefix that looks like a decimal number, then parse that.
    const char* q = p;
    if (q < end && (*q == '+' || *q == '-')) ++q;
    const char* digitsStart = q;
    while (q < end && *q >= '0' && *q <= '9') ++q;
    if (q < end && *q == '.') {
        ++q;
        while (q < end && *q >= '0' && *q <= '9') ++q;
    }
    if (q == digitsStart || (q == digitsStart + 1 && *digitsStart == '.')) return 0.0;
    if (q < end && (*q == 'e' || *q == 'E')) {
        const char* e = q + 1;
        if (e < end && (*e == '+' || *e == '-')) ++e;
        if (e < end && *e >= '0' && *e <= '9') {
            while (e < end && *e >= '0' && *e <= '9') ++e;
            q = e;
        }
    }
    const char* start = (*p == '+') ? p + 1 : p;
    double value = 0.0;
    auto res = std::from_chars(start, q, value);
    if (res.ec == std::errc::result_out_of_range) {
        return (*p == '-') ? -std::numeric_limits<double>::infinity()
                           : std::numeric_limits<double>::infinity();
    }
    return res.ec == std::errc() ? value : 0.0;
}

int32_t CInt(double value)
{
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value); // truncates toward zero
}

namespace {
template <typename T> QString shortest(T value)
{
    if (std::isnan(value)) return QStringLiteral("NaN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    char buf[400];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    QString s = QString::fromLatin1(buf, int(res.ptr - buf));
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
    if (find.isEmpty()) return start <= text.size() + 1 ? start : 0;
    const qsizetype at = text.indexOf(find, start - 1, Qt::CaseInsensitive);
    return at < 0 ? 0 : int(at + 1);
}

} // namespace platform
