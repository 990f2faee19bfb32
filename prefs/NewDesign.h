#pragma once
// A new design's inputs from the preference records: the design inputs from the
// record of the design's unit system, the dosing inputs from element 0 (they are
// inches and gallons in both systems). Nothing is converted between units.
#include "prefs/PrefType.h"

#include <cstdint>

class SystemType;

namespace prefs {

// Copies every preference a new design starts from into design. A
// non-pressurized design takes its discharge, transport lines, valve and add-on
// losses from the non-pressurized defaults. Throws OutOfBoundsException when
// metricFlag names no record, NilObjectException when a record is missing.
void ApplyDesignDefaults(const PrefPair& prefs, int32_t metricFlag, bool pressurized, SystemType& design);

// A preference text as a whole number ("1" -> 1, "" -> 0, "2.7" -> 2).
int32_t WholeNumber(const QString& text);

// Whether a friction coefficient's text is one a new design can compute with: the
// Single the design takes from it is positive ("1e-50" is a positive double, but 0
// as a Single).
bool UsableCoeff(const QString& text);

} // namespace prefs
