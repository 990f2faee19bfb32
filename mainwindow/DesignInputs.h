#pragma once
// How a design input's text becomes a value of the design record.
#include "core/Exceptions.h"
#include "core/Globals.h"
#include "platform/Text.h"

#include <QString>
#include <cstdint>

namespace designinput {

// The open design; every handler needs it, and it exists from the program's start.
inline SystemType& Design()
{
    if (!Globals::SysVal) throw NilObjectException(QStringLiteral("There is no design record."));
    return *Globals::SysVal;
}

// Stores v when it differs from the field as a Single, so a value a Single cannot
// hold exactly (1.2) is not taken for a change each time it is read back. A value
// beyond the Single range is stored as the largest Single, never as infinity.
inline bool Store(float& field, double v)
{
    const float f = platform::CSng(v);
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
