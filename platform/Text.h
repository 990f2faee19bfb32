#pragma once
// The program's one set of text semantics: number reading and writing that
// ignores the user's locale, the saturating number-to-Integer store, and the
// single text comparison (case-insensitive) used for every name in the program.
#include <QString>
#include <cstdint>

namespace platform {

// Value of the leading decimal number of a text ("12.5 ft" -> 12.5, "1/8" -> 1,
// "abc" -> 0, "" -> 0). Accepts an optional sign, digits, one point and an
// exponent. Never looks at the locale and never answers a non-finite number:
// one beyond the double range gives the largest double of its sign, one too
// small for a double gives 0.
double Val(const QString& text);

// Stores a computed value into an Integer: fraction dropped toward zero,
// saturated at the Integer range, NaN gives 0.
int32_t CInt(double value);
// Stores a value into a Single the same way: beyond the Single range (infinities
// too) gives the largest Single of its sign, too small for a Single gives 0, NaN gives 0.
float CSng(double value);

// Rounds a computed double to a Single the way CSng does, except that NaN stays NaN,
// so the checks after a calculation still see a result that is no number.
float RoundSng(double value);

// The Single a typed or read text stands for: Val, then CSng. Never non-finite.
float SngVal(const QString& text);

// Whether a number field's text already shows the value stored from it: empty, or a
// plain decimal ("12", "-3.5", ".5") that a Single holds. A text the store has to
// change (an exponent, letters, a fraction, negative zero, a number beyond the
// Single range or too small for one) does not.
bool ShowsStoredSingle(const QString& text);
// The same for an Integer field: empty, or whole digits within the Integer range.
bool ShowsStoredInteger(const QString& text);
// The text a number field is left showing: the text itself when it shows the stored
// value, else the text of that value ("1e3" -> "1000", "NaN" -> "0", "-0" -> "0").
QString StoredSingleText(const QString& text);
QString StoredIntegerText(const QString& text);

// Shortest text that reads back to the same double, fixed notation ("0.1", "150",
// "-2.5"); NaN and infinities are written "NaN", "INF", "-INF".
QString Str(double value);
// The same for a Single: shortest text that reads back to the same float.
QString StrF(float value);

// The program's one text comparison: letter case is ignored.
bool TextEquals(const QString& a, const QString& b);
// Position (from 1) of find in text searching from position start (from 1); 0 when absent.
int InStr(int start, const QString& text, const QString& find);

} // namespace platform
