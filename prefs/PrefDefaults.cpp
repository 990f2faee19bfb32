/*
 * Holds the built-in default preference texts in tables of PrefType member pointers. One-tables
 * carry a single value and always go to record 0; Both-tables carry a US and a metric value and go
 * to element 0, element 1 or both, depending on units. Setup_PrefDefaults runs the groups it is
 * asked for in a fixed order inside Guarded. Fields that no table names keep whatever they held.
 */
#include "prefs/PrefDefaults.h"

#include "core/ErrorReportingProperties.h"
#include "core/Exceptions.h"

namespace Globals {

namespace {
using Field = QString PrefType::*;

// A program-wide default, written only to record 0.
struct One {
    Field field;
    const char* value;
};
// A default per unit system: us goes to element 0 and metric to element 1.
struct Both {
    Field field;
    const char* us;
    const char* metric;
};

const One kGeneral[] = {
    {&PrefType::Update, "1"},
    {&PrefType::MetricFlag, "0"},
    {&PrefType::PressurizedFlag, "0"},
    {&PrefType::ProjectType, "0"},
};

// Dosing defaults go only to record 0, matching NewDesign, which reads dosing from record 0 for
// both unit systems.
const One kDosing[] = {
    {&PrefType::DKDosing, "0"},      {&PrefType::DKColdWeather, "0"}, {&PrefType::DKAnalogTimer, "0"},
    {&PrefType::DKFloatHWA, "40"},   {&PrefType::DKFloatOn, "30"},    {&PrefType::DKFloatOff, "20"},
    {&PrefType::DKFloatRO, "18"},    {&PrefType::DKTimer, "4"},       {&PrefType::DKGalsPerDay, "0"},
    {&PrefType::DKTankDepth, "0"},   {&PrefType::DKQTM, "QTM57-1813"}, {&PrefType::DKRoundFlag, "0"},
};

const Both kPressurized[] = {
    {&PrefType::DischSize, "2.00", "50"},
    {&PrefType::TransLenPreV, "295", "100"},
    {&PrefType::TransPCPreV, "40", "40"},
    {&PrefType::TransSizePreV, "2.00", "50"},
    {&PrefType::ValveModel, "None", "None"},
    {&PrefType::TransLenPostV, "0", "0"},
    {&PrefType::TransPCPostV, "40", "40"},
    {&PrefType::TransSizePostV, "2.00", "50"},
    {&PrefType::ManifoldLength, "20", "6"},
    {&PrefType::ManifoldPC, "40", "40"},
    {&PrefType::ManifoldSize, "1.25", "32"},
    {&PrefType::ManifoldLift, "5", "1.5"},
    {&PrefType::LateralsPerCell, "24", "24"},
    {&PrefType::LateralLength, "56", "17"},
    {&PrefType::LateralPC, "40", "40"},
    {&PrefType::LateralSize, "1.25", "32"},
    {&PrefType::OrificeSize, "0.125", "3.20"},
    {&PrefType::OrificeSizeStr, "1/8", "3.20"},
    {&PrefType::ResidualHead, "5", "1.50"},
    {&PrefType::OrificeSpacing, "4", "1.20"},
    {&PrefType::Flowmeter, "None", "None"},
    {&PrefType::Addon, "0", "0"},
    {&PrefType::AddonLbl, "'Add-on' Friction Losses", "'Add-on' Friction Losses"},
};

const Both kNonPressurized[] = {
    {&PrefType::NPDischSize, "2.00", "50"},
    {&PrefType::NPTransLenPreV, "295", "100"},
    {&PrefType::NPTransPCPreV, "40", "40"},
    {&PrefType::NPTransSizePreV, "2.00", "50"},
    {&PrefType::NPValveModel, "None", "None"},
    {&PrefType::NPTransLenPostV, "0", "0"},
    {&PrefType::NPTransPCPostV, "40", "40"},
    {&PrefType::NPTransSizePostV, "2.00", "50"},
    {&PrefType::NPDischargeLift, "5.0", "1.5"},
    {&PrefType::NPDesignFlow, "10", "0.63"},
    {&PrefType::NPFlowmeter, "None", "None"},
    {&PrefType::NPAddon, "0.0", "0.0"},
    {&PrefType::NPAddonLbl, "'Add-on' Friction Losses", "'Add-on' Friction Losses"},
};

// The same name and value that sanitize in PrefsFile falls back to when the stored coefficient is
// unusable.
const One kCoefficient[] = {
    {&PrefType::PipeCoeff_CurrentName, "Default"},
    {&PrefType::PipeCoeff_CurrentValue, "150"},
};

// Only 0 and 1 are passed here, so there is no range check; an empty slot throws instead of being
// dereferenced.
PrefType& record(PrefPair& prefs, size_t i)
{
    if (!prefs[i]) throw NilObjectException(QStringLiteral("The preference record %1 does not exist.").arg(i));
    return *prefs[i];
}

template <size_t N> void write(PrefPair& prefs, const One (&table)[N])
{
    PrefType& p = record(prefs, 0);
    // Each table text is decoded as UTF-8 into a new QString for the field.
    for (const One& row : table) p.*row.field = QString::fromUtf8(row.value);
}

// units -1 writes both records, 0 only the US one and 1 only the metric one; any other value
// writes nothing.
template <size_t N> void write(PrefPair& prefs, const Both (&table)[N], int32_t units)
{
    if (units == -1 || units == 0) {
        PrefType& p = record(prefs, 0);
        for (const Both& row : table) p.*row.field = QString::fromUtf8(row.us);
    }
    if (units == -1 || units == 1) {
        PrefType& p = record(prefs, 1);
        for (const Both& row : table) p.*row.field = QString::fromUtf8(row.metric);
    }
}
} // namespace

// Any group outside -1 to 4, such as 5, writes nothing; group -1 runs all five writes in this
// order, with units passed on only to the two per-unit tables.
void Setup_PrefDefaults(PrefPair& prefs, int32_t group, int32_t units)
{
    Guarded("Global-Setup_PrefDefaults", [&](int&) {
        if (group == -1 || group == 0) write(prefs, kGeneral);
        if (group == -1 || group == 1) write(prefs, kDosing);
        if (group == -1 || group == 2) write(prefs, kPressurized, units);
        if (group == -1 || group == 3) write(prefs, kNonPressurized, units);
        if (group == -1 || group == 4) write(prefs, kCoefficient);
    });
}

} // namespace Globals
