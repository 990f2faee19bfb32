#pragma once
// How a design input's text becomes a value of the design record.
#include "core/Globals.h"
#include "platform/Text.h"

#include <QString>
#include <cmath>
#include <cstdint>

namespace designinput {

// An orifice typed as a fraction ("3/16") or a decimal. A fraction being typed
// ("1/", "3/0") has no value yet and counts as 0, never as infinity.
inline float FractionValue(const QString& text)
{
    const float v = Globals::StringDivision(text);
    return std::isfinite(v) ? v : 0.f;
}

// Stores v when it differs from the field as a Single, so a value a Single cannot
// hold exactly (1.2) is not taken for a change each time it is read back.
inline bool Store(float& field, double v)
{
    const float f = static_cast<float>(v);
    if (f == field) return false;
    field = f;
    return true;
}

inline bool Store(int32_t& field, double v)
{
    const int32_t n = platform::CInt(v);
    if (n == field) return false;
    field = n;
    return true;
}

} // namespace designinput
