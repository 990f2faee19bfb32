#pragma once
// Helpers shared by the hydraulic calculation tests.
#include "core/Globals.h"

#include <cmath>
#include <cstdint>

namespace calctest {

// Sets the project's unit system for one test and puts it back afterwards.
class UnitSystem {
public:
    explicit UnitSystem(int32_t metricFlag) : saved_(Globals::MetricFlag) { Globals::MetricFlag = metricFlag; }
    ~UnitSystem() { Globals::MetricFlag = saved_; }
    UnitSystem(const UnitSystem&) = delete;
    UnitSystem& operator=(const UnitSystem&) = delete;

private:
    int32_t saved_;
};

// US values in metric units, as a metric project would hold them.
inline float GpmToLps(float gpm) { return float(double(Globals::UnitConvert(gpm, 7, 6)) / 60.0); }
inline float FtToM(float ft) { return Globals::UnitConvert(ft, 5, 3); }
inline float InToMm(float in) { return Globals::UnitConvert(in, 4, 1); }
inline float GalToL(float gal) { return Globals::UnitConvert(gal, 7, 6); }

// Relative closeness for values that went through metric and back.
inline bool CloseRel(double a, double b, double rel = 1e-5)
{
    return std::fabs(a - b) <= rel * std::fmax(1.0, std::fmax(std::fabs(a), std::fabs(b)));
}

} // namespace calctest
