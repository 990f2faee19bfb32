// Numeric and unit helpers of the Globals module.
#include "core/ErrorReportingProperties.h"
#include "core/Globals.h"

namespace Globals {

float UnitConvert(float value, int32_t fromUnit, int32_t toUnit)
{
    float result = 0.0f;
    Guarded("Global-UnitConvert", [&](int&) {
        // Only the combined key decides; out-of-table pairs give 0.
        const int64_t key = int64_t(fromUnit) * 10 + toUnit;
        const double v = value;
        double r = 0.0;
        switch (key) {
        case 11: r = v; break;
        case 12: r = v / 10; break;
        case 13: r = v / 1000; break;
        case 14: r = v / 25.4; break;
        case 15: r = (v / 25.4) / 12; break;
        case 21: r = v * 10; break;
        case 22: r = v; break;
        case 23: r = v / 100; break;
        case 24: r = v / 2.54; break;
        case 25: r = (v / 2.54) / 12; break;
        case 31: r = v * 1000; break;
        case 32: r = v * 100; break;
        case 33: r = v; break;
        case 34: r = (v / 2.54) * 100; break;
        case 35: r = ((v / 2.54) * 100) / 12; break;
        case 41: r = v * 25.4; break;
        case 42: r = v * 2.54; break;
        case 43: r = v * 0.0254; break;
        case 44: r = v; break;
        case 45: r = v / 12; break;
        case 51: r = (v * 12) * 25.4; break;
        case 52: r = (v * 12) * 2.54; break;
        case 53: r = (v * 12) * 0.0254; break;
        case 54: r = v * 12; break;
        case 55: r = v; break;
        case 67: r = v / 3.7854118; break;
        case 76: r = v * 3.7854118; break;
        default: r = 0.0; break;
        }
        result = static_cast<float>(r);
    });
    return result;
}

} // namespace Globals
