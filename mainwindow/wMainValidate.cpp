// The input rules: every design edit is checked here, and the design is computed
// only when no rule finds an error.
#include "mainwindow/wMain.h"

#include "core/CalcOperatingPoint.h"
#include "core/ErrorReportingProperties.h"
#include "core/Globals.h"
#include "core/SystemType.h"
#include "mainwindow/DesignInputs.h"

#include <cmath>

namespace {
// More orifices on one lateral than this would take the calculation far too long.
constexpr double kMaxOrificesPerLateral = 10000;
} // namespace

void wMain::Check_Parameters()
{
    Guarded("Check_Parameters", [&](int&) {
        if (!Globals::SysVal) throw NilObjectException(QStringLiteral("There is no design record."));
        const SystemType& s = *Globals::SysVal;
        const bool metric = Globals::MetricFlag != 0;
        CalculatingOK = true;
        Warning_Clear();
        auto raise = [this](int row, int level) {
            WarningList[size_t(row)][0] = level;
            if (level == 2) CalculatingOK = false;
        };
        const int32_t zones = Calc_ValvePorts(s.ValveModel);
        if (PressurizedFlag) {
            if (s.LateralsPerCell % zones != 0) {
                raise(0, 2);
                raise(3, 2);
            }
            if (float(s.TransLengthPreV + Hydraulics::LengthAfterValve(s)) < s.ManifoldLift) raise(1, 2);
            if (s.LateralsPerCell < 1 || s.LateralsPerCell > 100) raise(2, 2);
            const double lateral = platform::Val(efLateralLength->Text());
            if (lateral == 0 || lateral > (metric ? 150.0 : 500.0)) raise(22, 2);
            const double d = metric ? Globals::FractionValue(cboOrificeSize->Text()) : s.OrificeSize;
            if (d == 0 || d > (metric ? 12.0 : 0.5))
                raise(5, 2);
            else if (metric ? (d < 1.5 || d > 8.0) : (d < 0.0625 || d > 0.25))
                raise(4, 1);
            // Spacing and lateral length are compared as the design holds them: 40.3 on 40.3 passes.
            const float spacing = platform::SngVal(cboOrificeSpacing->Text());
            const double perLateral = std::floor(double(s.LateralLength) / double(spacing)) + 1.0;
            const bool spacingOutOfRange = !(spacing > 0) || spacing > s.LateralLength;
            Warning_SpacingTooSmall(!spacingOutOfRange && perLateral > kMaxOrificesPerLateral);
            if (spacingOutOfRange || perLateral > kMaxOrificesPerLateral)
                raise(7, 2);
            else if (metric ? (spacing < 0.3f || spacing > 2.4f) : (spacing < 1.0f || spacing > 8.0f))
                raise(6, 1);
            const double head = platform::Val(cboResidualHead->Text());
            if (head == 0)
                raise(9, 2);
            else if (head > (metric ? 3.0 : 10.0))
                raise(8, 1);
        } else if (!(s.DesignFlow > 0)) {
            raise(21, 2);
        }
        if (s.DischSize == QStringLiteral("Other")) raise(23, 3);
        if (zones != 1 && platform::Val(efTransLenPostV->Text()) == 0) raise(24, 2);
        Warning_Show();
        calcHeldBack_ = !CalculatingOK;
        if (CalculatingOK) {
            Calc_OperatingPoint();
        } else {
            ChartingOK = false;
            // The shown pump still meets the curve the Chart tab would draw; the timer follows it.
            Chart_OperatingFlow();
            DK_DisplayInfo();
        }
    });
}
