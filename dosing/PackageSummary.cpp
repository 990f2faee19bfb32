/*
 * Turns a design record and a few screen choices into the texts of the package summary. Summarize
 * reads the record, builds the model code through PackageModel, converts metric results to feet,
 * gpm and gallons with the local helpers, formats every figure through Fixed and ends with
 * CalcDoseTimes; nothing is kept between calls.
 */
#include "dosing/PackageSummary.h"

#include "core/CalcOperatingPoint.h"
#include "core/Globals.h"
#include "core/SystemType.h"
#include "platform/Text.h"

#include <cmath>

namespace Dosing {

namespace {

float ToGpm(float flow, int32_t metricFlag)
{
    // A metricFlag of 0 marks a US project, whose flows are already in gpm and pass through
    // unchanged.
    if (metricFlag == 0)
        return flow;
    return static_cast<float>(double(Globals::UnitConvert(flow, 6, 7)) * 60.0);
}

float ToFeet(float head, int32_t metricFlag) { return metricFlag == 0 ? head : Globals::UnitConvert(head, 3, 5); }
float ToGallons(float v, int32_t metricFlag) { return metricFlag == 0 ? v : Globals::UnitConvert(v, 6, 7); }

QString PumpSize(const QString& curveList)
{
    // Only the first curve of the comma-separated list decides the size; an empty list gives an
    // empty name.
    const QString first = curveList.section(QLatin1Char(','), 0, 0);
    if (platform::TextEquals(first, QStringLiteral("DO1503")))
        return QStringLiteral("15");
    if (platform::TextEquals(first, QStringLiteral("RU2005")))
        return QStringLiteral("20");
    if (platform::TextEquals(first, QStringLiteral("RO3005")))
        return QStringLiteral("30");
    // Any other first curve, or none, takes the 50 size: "RU2005,DO1503" gives "20", "XY100" gives
    // "50".
    return QStringLiteral("50");
}

} // namespace

QString Fixed(float value, int32_t places)
{
    if (!std::isfinite(value))
        return QStringLiteral("NA");
    return Globals::FormatDecimal(platform::StrF(value), places);
}

DoseTimes CalcDoseTimes(float galsPerDay, float pumpFlow, int32_t metricFlag, const QString& dosesPerDay)
{
    const DoseTimes none{QStringLiteral("---"), QStringLiteral("---")};
    const double gpm = ToGpm(pumpFlow, metricFlag);
    const double n = platform::Val(dosesPerDay);
    // Written negated so a NaN flow or count also returns here; a plain <= 0 test would let NaN
    // through.
    if (!(gpm > 0) || !(n > 0))
        return none;
    // Gallons per day over gallons per minute is minutes of pumping per day.
    const double onMinutes = galsPerDay / gpm / n;
    // Example: 300 gallons a day, a 30 gpm pump and "4" doses give 300 / 30 / 4 = 2.5 minutes on
    // and 24 / 4 - 2.5 / 60 = 5.958 hours off.
    const double offHours = 24.0 / n - onMinutes / 60.0;
    if (!std::isfinite(onMinutes) || !std::isfinite(offHours))
        return none;
    return {Fixed(static_cast<float>(onMinutes), 2), Fixed(static_cast<float>(offHours), 2)};
}

QString PackageModel(const QString& curveList, const ModelOptions& o, std::array<QString, 3>* optionLines)
{
    QString code = QStringLiteral("HMQ") + PumpSize(curveList);
    if (o.dosing == 0)
        code += QStringLiteral("DD");
    else
        code += o.analogTimer == 0 ? QStringLiteral("TDD") : QStringLiteral("TDA");
    std::array<QString, 3> lines;
    size_t line = 0;
    QString separator = QStringLiteral("-");
    auto add = [&](const char* option, const char* text) {
        // Only the first option is preceded by the dash: separator is cleared after use, so later
        // codes run on.
        code += separator + QLatin1String(option);
        separator.clear();
        lines[line++] = QString::fromLatin1(text);
    };
    // Each group adds at most one option, so the three lines never overflow. Example: a 20 size
    // analog timer design with coldWeather 2, a splice box and a 68 vault reads HMQ20TDA-CWSX68;
    // with no option it reads HMQ20TDA and the three lines stay empty.
    if (o.coldWeather == 1)
        add("DB", "Cold Weather w/ Drainback");
    else if (o.coldWeather == 2)
        add("CW", "Cold Weather Kit");
    if (o.spliceBox == 1)
        add("SX", "External Splice Box");
    if (o.vaultLength == 68)
        add("68", "68 inch vault");
    if (optionLines)
        *optionLines = lines;
    return code;
}

PackageSummary Summarize(const SummaryInput& in)
{
    const SystemType& s = *in.sys;
    const int32_t metric = in.metricFlag;
    PackageSummary out;
    out.projectName1 = s.ProjectName;
    out.projectName2 = s.ProjectName2;
    out.pressure = in.pressurized ? QStringLiteral("Pressurized System") : QStringLiteral("Non-Pressurized System");
    out.timed = s.DKDosing != 0;
    if (!out.timed)
        out.dosing = QStringLiteral("Demand Dosing");
    else
        out.dosing = s.DKAnalogTimer == 0 ? QStringLiteral("Timed Dosing") : QStringLiteral("Timed Dosing - Analog Timer");
    out.surgeLabel = out.timed ? QStringLiteral("Surge Volume:") : QStringLiteral("Dose Volume:");
    out.model = PackageModel(
        in.curveList, {s.DKDosing, s.DKAnalogTimer, s.DKColdWeather, s.DKExternalSpliceBox, in.vaultLength},
        &out.options);
    // Results of no calculation read as a value that is no number does.
    const SystemType results = Hydraulics::ResultsAsShown(s);
    out.tdh = Fixed(ToFeet(results.TDH, metric), 1);
    out.gpm = Fixed(ToGpm(results.ActualFlowRate, metric), 1);
    out.galsPerDay = Fixed(s.DKGalsPerDay, 0);
    // A pump flow of -1 is shown as "---" rather than converted as a flow.
    out.actualGpm = s.ActualPumpFlowRate == -1.f ? QStringLiteral("---")
                                                 : Fixed(ToGpm(s.ActualPumpFlowRate, metric), 1);
    out.depths = {Fixed(s.DKFloatHWA, 0), Fixed(s.DKFloatOn, 0), Fixed(s.DKFloatOff, 0), Fixed(s.DKFloatRO, 0)};
    const QStringList labels = in.functions.split(QLatin1Char(','));
    // Labels past the fourth are dropped and missing ones read empty; an empty functions string
    // gives four empty labels.
    for (size_t k = 0; k < out.functions.size(); ++k)
        out.functions[k] = qsizetype(k) < labels.size() ? labels[qsizetype(k)] : QString();
    out.tankVolume = Fixed(s.DKTankSize, 0);
    out.freeboard = Fixed(s.DKTankFreeboard, 0);
    out.reserve = Fixed(s.DKTankReserve, 0);
    out.surge = Fixed(s.DKTankSurge, 0);
    out.drainBackShown = s.DKColdWeather == 1;
    out.drainBack = Fixed(ToGallons(results.VolTransPreV, metric), 1);
    // The raw pump flow goes in, so in a US project the -1 marker fails CalcDoseTimes' flow test
    // and both times read "---".
    out.times = CalcDoseTimes(s.DKGalsPerDay, s.ActualPumpFlowRate, metric, in.dosesPerDay);
    return out;
}

} // namespace Dosing
