#include "core/HazenWilliams.h"

#include "core/ErrorReportingProperties.h"
#include "core/Globals.h"

#include <algorithm>
#include "platform/Text.h"

#include <cmath>

namespace Hydraulics {

namespace {

bool Metric() { return Globals::MetricFlag != 0; }

// L/s to gpm and back, as every formula converts a flow.
float FlowToGpm(float q) { return static_cast<float>(static_cast<double>(Globals::UnitConvert(q, 6, 7)) * 60.0); }
float FlowFromGpm(float q) { return static_cast<float>(static_cast<double>(Globals::UnitConvert(q, 7, 6)) / 60.0); }

// No inside diameter: the catalogue's -1 for an unknown size, or nothing at all.
bool HasDiameter(float D) { return D > 0.f; }

// Hazen-Williams divisor 0.2815 x HW x D^2.63 (gpm, in).
double HWDivisor(float D, float HW)
{
    return 0.2815 * static_cast<double>(HW) * std::pow(static_cast<double>(D), 2.63);
}

// Orifice discharge, gpm: c x d^2 x sqrt(h), d in inches, h in feet.
double OrificeGpm(double c, float d, float h)
{
    const double dd = static_cast<double>(d);
    return c * (dd * dd) * std::sqrt(static_cast<double>(h));
}

} // namespace

HeadLossRun::HeadLossRun(float L, float D, float HW) : L_(L), none_(L == 0.f || !HasDiameter(D))
{
    if (!none_)
        divisor_ = HWDivisor(D, HW);
    if (Metric())
        L_ = Globals::UnitConvert(L, 3, 5);
}

float HeadLossRun::operator()(float Q) const
{
    float result = 0;
    Guarded("Calc_HeadLoss", [&](int&) {
        if (none_)
            return;
        if (Metric())
            Q = FlowToGpm(Q);
        // 0.2815 x HW, times D^2.63, Q divided by that, raised to 1.85, times L
        float h = platform::RoundSng(std::pow(static_cast<double>(Q) / divisor_, 1.85) * static_cast<double>(L_));
        if (Metric())
            h = Globals::UnitConvert(h, 5, 3);
        result = h;
    });
    return result;
}

float Calc_HeadLoss(float Q, float L, float D, float HW)
{
    return HeadLossRun(L, D, HW)(Q);
}

float Calc_Velocity(float Q, float D)
{
    float result = 0;
    Guarded("Calc_Velocity", [&](int&) {
        if (!HasDiameter(D))
            return;
        if (Metric())
            Q = FlowToGpm(Q);
        const double r = static_cast<double>(D) / 12.0 / 2.0; // radius in feet
        // 7.45 gallons per cubic foot, 60 seconds per minute
        float v = platform::RoundSng((static_cast<double>(Q) / 7.45) / (3.14159265 * (r * r)) / 60.0);
        if (Metric())
            v = Globals::UnitConvert(v, 5, 3);
        result = v;
    });
    return result;
}

float Calc_PipeVolume(float D, float L)
{
    float result = 0;
    Guarded("Calc_PipeVolume", [&](int&) {
        if (L == 0.f || !HasDiameter(D))
            return;
        if (Metric())
            L = Globals::UnitConvert(L, 3, 5);
        const double r = static_cast<double>(D) / 2.0; // inches
        // square inches times inches of length, 231 cubic inches per gallon
        float V = platform::RoundSng((r * r) * 3.1415 * static_cast<double>(L) * 12.0 / 231.0);
        if (Metric())
            V = Globals::UnitConvert(V, 7, 6);
        result = V;
    });
    return result;
}

float Calc_OrificeFlowRate(float d, float h)
{
    float result = 0;
    Guarded("Calc_OrificeFlowRate", [&](int&) {
        if (Metric()) {
            d = Globals::UnitConvert(d, 1, 4);
            h = Globals::UnitConvert(h, 3, 5);
        }
        float q = static_cast<float>(OrificeGpm(12.4, d, h));
        if (Metric())
            q = FlowFromGpm(q);
        result = q;
    });
    return result;
}

float Calc_FlowRateCalc(int32_t nOrifices, float qOrifice, int32_t orificesPerZone,
                        int32_t linesPerZone, float qLateral)
{
    float result = 0;
    Guarded("Calc_FlowRateCalc", [&](int&) {
        if (Metric()) {
            qOrifice = FlowToGpm(qOrifice);
            qLateral = FlowToGpm(qLateral);
        }
        float Q;
        if (nOrifices > 110) // long laterals: every orifice at the residual head, plus ten per cent
            Q = static_cast<float>(1.1 * static_cast<double>(qOrifice) * static_cast<double>(orificesPerZone));
        else
            Q = static_cast<float>(static_cast<double>(linesPerZone) * static_cast<double>(qLateral));
        if (Metric())
            Q = FlowFromGpm(Q);
        result = Q;
    });
    return result;
}

void Calc_OrificeCalcRows(int32_t n, float d, float spacing, const float* h0, int32_t count, float D, float HW,
                          OrificeCalcType* out)
{
    Guarded("Calc_OrificeCalc", [&](int&) {
        const bool metric = Metric();
        if (metric) {
            d = Globals::UnitConvert(d, 1, 4);
            spacing = Globals::UnitConvert(spacing, 3, 5);
        }
        // The divisor is the same for every segment; a lateral without a
        // diameter is walked without friction rather than into NaN.
        const bool friction = HasDiameter(D);
        const double divisor = friction ? HWDivisor(D, HW) : 1.0;
        const double dspacing = static_cast<double>(spacing);

        // Walks of different heads are independent: stepping them side by side
        // lets the processor overlap their roots and powers. Each walk does
        // exactly the arithmetic of a walk on its own.
        constexpr int32_t kBatch = 32;
        for (int32_t first = 0; first < count; first += kBatch) {
            const int32_t m = std::min(kBatch, count - first);
            float h[kBatch], q0[kBatch], Q[kBatch], HL[kBatch], loss[kBatch], ratio[kBatch];
            for (int32_t k = 0; k < m; ++k) {
                float start = h0[first + k];
                if (metric)
                    start = Globals::UnitConvert(start, 3, 5);
                h[k] = start;
                q0[k] = static_cast<float>(OrificeGpm(12.38, d, start)); // the distal orifice
                Q[k] = HL[k] = loss[k] = ratio[k] = 0;
            }
            for (int32_t i = 1; i <= n; ++i) {
                for (int32_t k = 0; k < m; ++k) {
                    h[k] = h[k] + loss[k]; // head at this orifice: the previous one's plus the segment between them
                    const float q = static_cast<float>(OrificeGpm(12.38, d, h[k]));
                    Q[k] = Q[k] + q;
                    loss[k] = friction
                                  ? static_cast<float>(dspacing * std::pow(static_cast<double>(Q[k]) / divisor, 1.85))
                                  : 0.f;
                    HL[k] = HL[k] + loss[k];
                    ratio[k] = static_cast<float>(static_cast<double>(q) / static_cast<double>(q0[k]));
                }
            }
            for (int32_t k = 0; k < m; ++k) {
                OrificeCalcType& r = out[first + k];
                if (metric) {
                    r.OrificeFlowRate = FlowFromGpm(Q[k]);
                    r.LateralHL = Globals::UnitConvert(HL[k], 5, 3);
                } else {
                    r.OrificeFlowRate = Q[k];
                    r.LateralHL = HL[k];
                }
                r.PercentDiff = ratio[k] >= 1.f ? static_cast<float>((static_cast<double>(ratio[k]) - 1.0) * 100.0)
                                                : 0.f;
            }
        }
    });
}

OrificeCalcType Calc_OrificeCalc(int32_t n, float d, float spacing, float h0, float D, float HW)
{
    OrificeCalcType r;
    Calc_OrificeCalcRows(n, d, spacing, &h0, 1, D, HW, &r);
    return r;
}

} // namespace Hydraulics
