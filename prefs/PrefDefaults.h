#pragma once
// The built-in default preferences, the one source of them.
#include "prefs/PrefType.h"

#include <cstdint>

namespace Globals {

// Writes the defaults of one group (-1 all, 0 general, 1 dosing, 2 pressurized,
// 3 non-pressurized, 4 current coefficient) into a pair of records. Groups 2 and 3
// write element 0 (units 0), element 1 (units 1) or both (units -1); the others
// always element 0. The user's classes and coefficient rows are never touched.
void Setup_PrefDefaults(PrefPair& prefs, int32_t group, int32_t units);

} // namespace Globals
