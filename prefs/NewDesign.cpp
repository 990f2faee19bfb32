/*
 * Fills a new SystemType design from the text preferences through tables of rows, each naming a
 * PrefType field and one destination field that takes the text as it is, as a float, or as a whole
 * number. ApplyDesignDefaults picks the record of the design's unit system and record 0, then runs
 * the tables in a fixed order. Later tables write over fields that earlier ones set, so the
 * non-pressurized rows replace the pressurized values for the discharge, transport lines, valve
 * and add-on. The orifice size is set once more after its table row, from its fraction text.
 */
#include "prefs/NewDesign.h"

#include "core/Exceptions.h"
#include "core/Globals.h"
#include "core/SystemType.h"
#include "platform/Text.h"

#include <cmath>
#include <iterator>

namespace prefs {

namespace {
// One copy: the preference text into exactly one of the three kinds of field.
struct Row {
    // Always set; of the three destinations below exactly one must be set, because copyRows tests
    // text, then number, and otherwise writes through whole.
    QString PrefType::*pref;
    QString SystemType::*text = nullptr;
    float SystemType::*number = nullptr;
    int32_t SystemType::*whole = nullptr;
};

// Read from the record chosen by metricFlag; OrificeSize is first stored through SngVal here and
// then overwritten in ApplyDesignDefaults.
const Row kDesignInputs[] = {
    {.pref = &PrefType::DischSize, .text = &SystemType::DischSize},
    {.pref = &PrefType::TransLenPreV, .number = &SystemType::TransLengthPreV},
    {.pref = &PrefType::TransPCPreV, .text = &SystemType::TransPCPreV},
    {.pref = &PrefType::TransSizePreV, .text = &SystemType::TransSizePreV},
    {.pref = &PrefType::ValveModel, .text = &SystemType::ValveModel},
    {.pref = &PrefType::TransLenPostV, .number = &SystemType::TransLengthPostV},
    {.pref = &PrefType::TransPCPostV, .text = &SystemType::TransPCPostV},
    {.pref = &PrefType::TransSizePostV, .text = &SystemType::TransSizePostV},
    {.pref = &PrefType::ManifoldLift, .number = &SystemType::ManifoldLift},
    {.pref = &PrefType::ManifoldLength, .number = &SystemType::ManifoldLength},
    {.pref = &PrefType::ManifoldPC, .text = &SystemType::ManifoldPC},
    {.pref = &PrefType::ManifoldSize, .text = &SystemType::ManifoldSize},
    {.pref = &PrefType::LateralsPerCell, .whole = &SystemType::LateralsPerCell},
    {.pref = &PrefType::LateralLength, .number = &SystemType::LateralLength},
    {.pref = &PrefType::LateralPC, .text = &SystemType::LateralPC},
    {.pref = &PrefType::LateralSize, .text = &SystemType::LateralSize},
    {.pref = &PrefType::OrificeSize, .number = &SystemType::OrificeSize},
    {.pref = &PrefType::OrificeSizeStr, .text = &SystemType::OrificeSizeStr},
    {.pref = &PrefType::OrificeSpacing, .number = &SystemType::OrificeSpacing},
    {.pref = &PrefType::ResidualHead, .number = &SystemType::ResidualHead},
    {.pref = &PrefType::Flowmeter, .text = &SystemType::Flowmeter},
    {.pref = &PrefType::Addon, .number = &SystemType::Addon},
    {.pref = &PrefType::AddonLbl, .text = &SystemType::AddonLbl},
};

// Every destination here is also written by kDesignInputs, and this table is copied after it, so
// these values win for a non-pressurized design; Flowmeter has no row here, so that design keeps
// the pressurized Flowmeter value.
const Row kNonPressurizedInputs[] = {
    {.pref = &PrefType::NPDischSize, .text = &SystemType::DischSize},
    {.pref = &PrefType::NPTransLenPreV, .number = &SystemType::TransLengthPreV},
    {.pref = &PrefType::NPTransPCPreV, .text = &SystemType::TransPCPreV},
    {.pref = &PrefType::NPTransSizePreV, .text = &SystemType::TransSizePreV},
    {.pref = &PrefType::NPValveModel, .text = &SystemType::ValveModel},
    {.pref = &PrefType::NPTransLenPostV, .number = &SystemType::TransLengthPostV},
    {.pref = &PrefType::NPTransPCPostV, .text = &SystemType::TransPCPostV},
    {.pref = &PrefType::NPTransSizePostV, .text = &SystemType::TransSizePostV},
    {.pref = &PrefType::NPAddon, .number = &SystemType::Addon},
    {.pref = &PrefType::NPAddonLbl, .text = &SystemType::AddonLbl},
};

// Taken in both modes, so switching a new design's type finds them set.
const Row kNonPressurizedFlow[] = {
    {.pref = &PrefType::NPDischargeLift, .number = &SystemType::DischargeLift},
    {.pref = &PrefType::NPDesignFlow, .number = &SystemType::DesignFlow},
};

// Copied from record 0 whatever the unit system; DKDefaultTank lands in DKTank, which has a
// different name.
const Row kDosingInputs[] = {
    {.pref = &PrefType::DKAnalogTimer, .whole = &SystemType::DKAnalogTimer},
    {.pref = &PrefType::DKColdWeather, .whole = &SystemType::DKColdWeather},
    {.pref = &PrefType::DKGalsPerDay, .number = &SystemType::DKGalsPerDay},
    {.pref = &PrefType::DKDosing, .whole = &SystemType::DKDosing},
    {.pref = &PrefType::DKTankReserve, .number = &SystemType::DKTankReserve},
    {.pref = &PrefType::DKTankSurge, .number = &SystemType::DKTankSurge},
    {.pref = &PrefType::DKFloatHWA, .number = &SystemType::DKFloatHWA},
    {.pref = &PrefType::DKFloatOff, .number = &SystemType::DKFloatOff},
    {.pref = &PrefType::DKFloatOn, .number = &SystemType::DKFloatOn},
    {.pref = &PrefType::DKFloatRO, .number = &SystemType::DKFloatRO},
    {.pref = &PrefType::DKTimer, .whole = &SystemType::DKTimer},
    {.pref = &PrefType::DKTankDepth, .number = &SystemType::DKTankDepth},
    {.pref = &PrefType::DKDefaultTank, .text = &SystemType::DKTank},
    {.pref = &PrefType::DKQTM, .text = &SystemType::DKQTM},
    {.pref = &PrefType::DKDDSingleFloat, .whole = &SystemType::DKDDSingleFloat},
    {.pref = &PrefType::DKDDROFloat, .whole = &SystemType::DKDDROFloat},
    {.pref = &PrefType::DKTDROFloat, .whole = &SystemType::DKTDROFloat},
    {.pref = &PrefType::DKTDOverrideFloat, .whole = &SystemType::DKTDOverrideFloat},
    {.pref = &PrefType::dkexternalsplicebox, .whole = &SystemType::DKExternalSpliceBox},
};

// The array size N is deduced, so each table is passed as it is and walked with a range-for.
template <size_t N>
void copyRows(const Row (&rows)[N], const PrefType& from, SystemType& to)
{
    for (const Row& r : rows) {
        // The preference is read as text once, then converted according to which destination the
        // row sets.
        const QString& value = from.*r.pref;
        if (r.text)
            to.*r.text = value;
        else if (r.number)
            to.*r.number = platform::SngVal(value);
        else
            to.*r.whole = WholeNumber(value);
    }
}

// Checks the range first, then the slot: metricFlag 2 or -1 throws OutOfBoundsException, and an
// empty shared_ptr at a valid index throws NilObjectException.
const PrefType& record(const PrefPair& prefs, int32_t index)
{
    if (index < 0 || index >= int32_t(prefs.size()))
        throw OutOfBoundsException(QStringLiteral("There is no preference record %1.").arg(index));
    if (!prefs[size_t(index)]) throw NilObjectException(QStringLiteral("The preference records do not exist."));
    return *prefs[size_t(index)];
}
} // namespace

// Goes through Val's double and then CInt, so fractional and empty text get whatever those two
// helpers make of them.
int32_t WholeNumber(const QString& text) { return platform::CInt(platform::Val(text)); }

bool UsableCoeff(const QString& text)
{
    // Converted to the float the design stores, so the test covers what the design will compute
    // with; isfinite drops infinities and NaN, and c > 0 drops zero, negatives and values that
    // underflow to zero.
    const float c = platform::SngVal(text);
    return std::isfinite(c) && c > 0;
}

void ApplyDesignDefaults(const PrefPair& prefs, int32_t metricFlag, bool pressurized, SystemType& design)
{
    // Both records are looked up before anything is copied, so a bad metricFlag or a missing
    // record throws while design is still unchanged. With metricFlag 0 these two names refer to
    // the same record.
    const PrefType& units = record(prefs, metricFlag);
    const PrefType& general = record(prefs, 0);
    copyRows(kDesignInputs, units, design);
    // A fraction typed in the preferences dialog ("1/8") would otherwise read as its numerator.
    // A zero denominator ("1/0" in a hand-edited file) counts as no size, never as infinity.
    design.OrificeSize = Globals::FractionValue(units.OrificeSize);
    // Must follow the copy of kDesignInputs so that the non-pressurized values overwrite the
    // shared fields.
    if (!pressurized) copyRows(kNonPressurizedInputs, units, design);
    copyRows(kNonPressurizedFlow, units, design);
    // Dosing always comes from record 0, for metric designs too.
    copyRows(kDosingInputs, general, design);
}

} // namespace prefs
