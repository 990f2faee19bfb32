#pragma once
// What the package summary shows: the package model code with its option lines, the
// flows, float depths and tank volumes, and the timer's dose times. Metric designs
// are shown in the US units the summary names (feet, gpm, gallons).
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

class SystemType;

namespace Dosing {

struct DoseTimes {
    QString on;  // minutes per dose, two decimals
    QString off; // hours between doses, two decimals
};

// The timer settings; "---" for both when there is no pump flow or no dose count,
// or the times are not finite. pumpFlow is in the project's units.
DoseTimes CalcDoseTimes(float galsPerDay, float pumpFlow, int32_t metricFlag, const QString& dosesPerDay);

// The package model code from its parts; optionLines receives the three option lines.
struct ModelOptions {
    int32_t dosing = 0;
    int32_t analogTimer = 0;
    int32_t coldWeather = 0; // 0 none, 1 drain-back, 2 cold weather kit
    int32_t spliceBox = 0;
    int32_t vaultLength = 0;
};
QString PackageModel(const QString& curveList, const ModelOptions& options, std::array<QString, 3>* optionLines);

struct PackageSummary {
    QString projectName1, projectName2;
    QString model;
    std::array<QString, 3> options;
    QString pressure, dosing, surgeLabel;
    QString tdh, gpm, galsPerDay, actualGpm;
    std::array<QString, 4> depths;    // HWA, On, Off, RO
    std::array<QString, 4> functions; // the floats' labels, empty past the last float
    QString tankVolume, freeboard, reserve, surge;
    QString drainBack;      // the drain-back volume
    bool timed = false;     // the timer box is shown
    bool drainBackShown = false;
    DoseTimes times;
};

struct SummaryInput {
    const SystemType* sys = nullptr;
    QString curveList;
    bool pressurized = true;
    int32_t vaultLength = 0;
    QString functions; // the float assembly's labels joined by ","
    int32_t metricFlag = 0;
    QString dosesPerDay;
};
PackageSummary Summarize(const SummaryInput& in);

// A value with a number of places, or "NA" when it is not a finite number.
QString Fixed(float value, int32_t places);

} // namespace Dosing
