#pragma once
// Losses and limits of the fittings on the pump line: discharge assembly, flow
// meter and distributing valve, keyed by their menu texts (US or metric key, one
// row each). A text in no row takes the table's last row: no loss, no flow
// limit (99999 gpm), one zone. Flows are gpm | L/s, losses ft | m.
#include <QString>
#include <cstdint>

namespace Hydraulics {

// One row of a fitting table, found once from its text and then evaluated at
// as many flows as needed (the system curve asks for 26).
struct ComponentRow {
    enum class Law : uint8_t { None, Square, Power, SquarePlusExp };
    Law law = Law::None;
    double k = 0;          // loss coefficient
    double exponent = 0;   // Power: loss = k * Q^exponent
    double expScale = 0;   // SquarePlusExp: loss = k*Q^2 + expScale*(1 - e^(expRate*Q))
    double expRate = 0;
    float maxFlowGpm = 99999;
    int32_t zones = 1;
};

const ComponentRow& DischargeRow(const QString& size);
const ComponentRow& FlowmeterRow(const QString& size);
const ComponentRow& ValveRow(const QString& model);

// The row's loss at flow Q in the project's units (converts like Calc_DischargeHLCalc).
float ComponentLoss(const ComponentRow& row, float Q);

float Calc_DischargeHLCalc(const QString& size, float Q);
float Calc_FlowmeterHLCalc(const QString& size, float Q);
float Calc_ValveHLCalc(const QString& model, float Q);
float Calc_FlowmeterMaxFlow(const QString& size);
float Calc_ValveMaxFlow(const QString& model);
int32_t Calc_ValvePorts(const QString& model);

} // namespace Hydraulics
