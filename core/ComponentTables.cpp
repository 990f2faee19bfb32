/*
 * Turns discharge sizes, flowmeter sizes and valve models into head losses, flow limits and zone
 * counts. Each text is looked up in a fixed table whose row holds a loss law and its constants on
 * a gpm-and-feet basis. ComponentLoss converts a metric flow to gpm, evaluates the law in double,
 * rounds to Single and converts the feet back. The Calc_ functions wrap each lookup in Guarded.
 */
#include "core/ComponentTables.h"

#include "core/ErrorReportingProperties.h"
#include "core/Globals.h"
#include "platform/Text.h"

#include <cmath>
#include <iterator>

namespace Hydraulics {

namespace {

using Law = ComponentRow::Law;

// A row matches either key, so a design in either unit system finds the same constants.
struct KeyedRow {
    const char* usKey;
    const char* metricKey; // "" when the row has none
    ComponentRow row;
};

constexpr ComponentRow None{};
// Arguments fill ComponentRow in order: law, k, exponent, scale, rate, maximum flow in gpm, zones.
// Square defaults to the 99999 no-limit flow and one zone.
constexpr ComponentRow Square(double k, float maxFlow = 99999, int32_t zones = 1)
{
    return {Law::Square, k, 0, 0, 0, maxFlow, zones};
}
constexpr ComponentRow Power(double k, double e, float maxFlow, int32_t zones)
{
    return {Law::Power, k, e, 0, 0, maxFlow, zones};
}
constexpr ComponentRow SquarePlusExp(double k, double scale, double rate, float maxFlow, int32_t zones)
{
    return {Law::SquarePlusExp, k, 0, scale, rate, maxFlow, zones};
}

// loss = k x Q^2, ft with Q in gpm
const KeyedRow DischargeTable[] = {
    {"1.00", "25", Square(0.033)},
    {"1.0FC", "25FC", Square(0.94)},
    {"1.25", "32", Square(0.007)},
    {"1.50", "40", Square(0.003)},
    {"2.00", "50", Square(0.002)},
};

// Each flowmeter row carries its flow limit in gpm, and None has no loss.
const KeyedRow FlowmeterTable[] = {
    {"None", "", None},
    {"0.625", "18", Square(0.04, 20)},
    {"0.75", "20", Square(0.022, 30)},
    {"1.0", "25", Square(0.007, 50)},
    {"1.5", "40", Square(0.00273, 100)},
    {"2.0", "50", Square(0.00118, 160)},
};

// Valve models are the same texts in both unit systems.
const KeyedRow ValveTable[] = {
    {"None", "", None},
    {"KA02", "", Power(0.085, 1.45, 40, 2)},
    {"KA03", "", Power(0.085, 1.45, 40, 3)},
    {"KA04", "", Power(0.085, 1.45, 40, 4)},
    // KB02 to KB04 have a loss curve but no flow limit and serve one zone.
    {"KB02", "", Power(0.085, 1.58, 99999, 1)},
    {"KB03", "", Power(0.085, 1.58, 99999, 1)},
    {"KB04", "", Power(0.085, 1.58, 99999, 1)},
    {"KB05", "", Power(0.085, 1.58, 25, 5)},
    {"KB06", "", Power(0.085, 1.58, 25, 6)},
    {"KC07", "", Power(0.092, 1.7, 40, 7)},
    {"KC08", "", Power(0.092, 1.7, 40, 8)},
    {"KD02", "", SquarePlusExp(0.0045, 3.5, -0.06, 100, 2)},
    {"KD03", "", SquarePlusExp(0.0045, 3.5, -0.06, 100, 3)},
    {"KD04", "", SquarePlusExp(0.0045, 3.5, -0.06, 100, 4)},
    {"KE05", "", SquarePlusExp(0.0049, 5.5, -0.1, 100, 5)},
    {"KE06", "", SquarePlusExp(0.0049, 5.5, -0.1, 100, 6)},
};

template <size_t N>
const ComponentRow& Find(const KeyedRow (&table)[N], const QString& key)
{
    // Keys compare case-insensitively and the first matching row wins; a row with no metric key
    // matches only on its US key.
    for (const KeyedRow& r : table) {
        if (platform::TextEquals(key, QLatin1String(r.usKey))
            || (r.metricKey[0] != '\0' && platform::TextEquals(key, QLatin1String(r.metricKey))))
            return r.row;
    }
    return None; // a text in no row: no loss, no limit, one zone
}

double LossFeet(const ComponentRow& row, double q)
{
    switch (row.law) {
    case Law::None:
        return 0;
    case Law::Square:
        // Discharge size 1.00 at a Q of 10: 0.033 x 100 = 3.3 ft.
        return row.k * (q * q);
    case Law::Power:
        // Valve KA02 at a Q of 20: 0.085 x 20^1.45 is about 0.085 x 77.0, or 6.5 ft.
        return row.k * std::pow(q, row.exponent);
    case Law::SquarePlusExp:
        // Valve KD02 at a Q of 10: 0.45 + 3.5 x (1 - e^-0.6), about 0.45 + 1.58 = 2.0 ft.
        return row.k * (q * q) + row.expScale * (1.0 - std::exp(row.expRate * q));
    }
    return 0;
}

float MaxFlow(const ComponentRow& row)
{
    float flow = row.maxFlowGpm;
    // Applies the opposite flow conversion to ComponentLoss's, so a metric flow is compared with a
    // limit in the same units.
    if (Globals::MetricFlag != 0) // 99999 (no limit) is converted like any other flow
        flow = static_cast<float>(static_cast<double>(Globals::UnitConvert(flow, 7, 6)) / 60.0);
    return flow;
}

template <typename Body>
auto GuardedValue(const char* location, Body&& body) -> decltype(body())
{
    // If Guarded returns without body having completed, the caller gets this value-initialised
    // zero.
    decltype(body()) result{};
    Guarded(location, [&](int&) { result = body(); });
    return result;
}

} // namespace

const ComponentRow& DischargeRow(const QString& size) { return Find(DischargeTable, size); }
const ComponentRow& FlowmeterRow(const QString& size) { return Find(FlowmeterTable, size); }
const ComponentRow& ValveRow(const QString& model) { return Find(ValveTable, model); }

float ComponentLoss(const ComponentRow& row, float Q)
{
    // A row with no law returns 0 before any unit conversion takes place.
    if (row.law == Law::None)
        return 0;
    if (Globals::MetricFlag != 0)
        Q = platform::RoundSng(static_cast<double>(Globals::UnitConvert(Q, 6, 7)) * 60.0);
    // The law is evaluated in double and rounded to Single once, before the metric conversion
    // back.
    float loss = platform::RoundSng(LossFeet(row, static_cast<double>(Q)));
    if (Globals::MetricFlag != 0)
        loss = Globals::UnitConvert(loss, 5, 3);
    return loss;
}

float Calc_DischargeHLCalc(const QString& size, float Q)
{
    return GuardedValue("Calc_DischargeHLCalc", [&] { return ComponentLoss(DischargeRow(size), Q); });
}

float Calc_FlowmeterHLCalc(const QString& size, float Q)
{
    return GuardedValue("Calc_FlowMeterHLCalc", [&] { return ComponentLoss(FlowmeterRow(size), Q); });
}

float Calc_ValveHLCalc(const QString& model, float Q)
{
    return GuardedValue("Calc_ValveHLCalc", [&] { return ComponentLoss(ValveRow(model), Q); });
}

float Calc_FlowmeterMaxFlow(const QString& size)
{
    return GuardedValue("Calc_FlowmeterMaxFlow", [&] { return MaxFlow(FlowmeterRow(size)); });
}

float Calc_ValveMaxFlow(const QString& model)
{
    return GuardedValue("Calc_ValveMaxFlow", [&] { return MaxFlow(ValveRow(model)); });
}

int32_t Calc_ValvePorts(const QString& model)
{
    return GuardedValue("Calc_ValvePorts", [&] { return ValveRow(model).zones; });
}

} // namespace Hydraulics
