#pragma once
// The number texts of the reports and the exported picture. None is ever in
// exponent form.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace reports {

// "#.0###": at least one and at most four decimals ("0.5", "12.0", "1.2345").
QString PatternText(double value);
// A result with n decimals: the pattern text brought to n decimals (FormatDecimal).
QString Decimals(float value, int32_t places);
// A number as entered: the shortest decimal text that reads back to it ("150", "2.5").
QString Plain(float value);
QString Plain(int32_t value);
// Plain text brought to n decimals (FormatDecimal), without the pattern first.
QString PlainDecimals(float value, int32_t places);
// The fields of a comma-separated list; empty fields count, the last one too.
QStringList Fields(const QString& list);

} // namespace reports
