/*
 * Turns floats and ints into report texts. PatternText trims the fixed four decimals that
 * QString::number gives. The decimal forms pass pattern or plain text to Globals::FormatDecimal,
 * and Fields splits comma lists.
 */
#include "reports/ReportNumbers.h"

#include "core/Globals.h"
#include "platform/Text.h"

#include <cmath>

namespace reports {

QString PatternText(double value)
{
    if (!std::isfinite(value)) return platform::Str(value);
    // Fixed notation with four places keeps exponent form out, so 12.5 first reads "12.5000" and
    // is trimmed to "12.5".
    QString text = QString::number(value, 'f', 4);
    // Keep at least one decimal.
    while (text.endsWith(QLatin1Char('0')) && text.at(text.size() - 2) != QLatin1Char('.')) text.chop(1);
    // A tiny negative such as -0.00001 reads "-0.0000" and trims to "-0.0", so the sign is dropped
    // here.
    if (text == QLatin1String("-0.0")) text = QStringLiteral("0.0");
    return text;
}

QString Decimals(float value, int32_t places) { return Globals::FormatDecimal(PatternText(value), places); }

QString Plain(float value) { return platform::StrF(value); }

QString Plain(int32_t value) { return QString::number(value); }

QString PlainDecimals(float value, int32_t places) { return Globals::FormatDecimal(Plain(value), places); }

QStringList Fields(const QString& list) { return list.split(QLatin1Char(',')); }

} // namespace reports
