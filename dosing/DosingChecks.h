#pragma once
// The rules float depths and tank volumes must keep, with the reason a field shows
// when it breaks one, and the help tags of the dosing controls.
#include <QString>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

class SystemType;

namespace Dosing {

// The six float and volume fields, top float first.
enum FloatField { HWA = 0, On = 1, Off = 2, RO = 3, Surge = 4, Reserve = 5 };
constexpr int kFloatFieldCount = 6;

struct FieldMark {
    bool failed = false;
    QString reason; // the last failing rule's text; empty when in order
};

// Checks the record's depths and volumes (compared at tenths) for an assembly of
// numFloats floats hanging from a stem of stem inches.
std::array<FieldMark, kFloatFieldCount> CheckParams(const SystemType& sys, int32_t numFloats, int32_t stem);

// The dosing controls' help tags by control name, in the order they are set; only
// the surge labels' text follows the dosing mode.
std::vector<std::pair<const char*, QString>> DosingHelpTags(int32_t dosing);

// The plain help tag of one of the six fields.
QString FieldHelpTag(FloatField field);

} // namespace Dosing
