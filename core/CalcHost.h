#pragma once
// What the design-point calculation needs of the window that runs it. The main
// window implements it; tests, reports and benchmarks use SimpleCalcHost.
#include <array>
#include <cstddef>
#include <cstdint>

class CalcHost {
public:
    virtual ~CalcHost() = default;

    // Hazen-Williams coefficient of every pipe loss.
    virtual float CurrentCoeff() const = 0;
    // True for laterals with orifices, false for a given design flow.
    virtual bool PressurizedFlag() const = 0;

    // Result checks: the level now shown for a warning row (10 to 20; 1 caution, 2 error).
    virtual void SetWarningLevel(int32_t row, int32_t level) { (void)row; (void)level; }
    virtual void SetChartingOK(bool ok) { (void)ok; }
    virtual void Warning_Show() {}

    // Closing calls, in the order the calculation makes them.
    virtual void Params_DisplayCalculations() {}
    // The proposed pump becomes the whole list of shown pumps.
    virtual void ShowProposedPump() {}
    virtual void Chart_PumpCheckList() {}
    virtual void DK_DisplayInfo() {}
};

// A host without a window: keeps what the calculation tells it.
class SimpleCalcHost : public CalcHost {
public:
    SimpleCalcHost(float coeff, bool pressurized) : Coeff(coeff), Pressurized(pressurized) {}

    float CurrentCoeff() const override { return Coeff; }
    bool PressurizedFlag() const override { return Pressurized; }
    void SetWarningLevel(int32_t row, int32_t level) override
    {
        if (row >= 0 && row < static_cast<int32_t>(WarningLevels.size()))
            WarningLevels[static_cast<std::size_t>(row)] = level;
    }
    void SetChartingOK(bool ok) override { ChartingOK = ok; }

    float Coeff;
    bool Pressurized;
    std::array<int32_t, 25> WarningLevels{};
    bool ChartingOK = false;
};
