// The hydraulic work that runs on every keystroke and every chart paint.
// Build and run (Release):
//   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release && cmake --build build-release --target bench_hydraulics && build-release/bench/bench_hydraulics
#include "tests/support/SampleDesigns.h"
#include "core/CalcHost.h"
#include "core/CalcOperatingPoint.h"
#include "core/CurveMath.h"
#include "core/Globals.h"
#include "core/HazenWilliams.h"
#include "core/PipeClassType.h"
#include "core/SystemCurve.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

// Counts every allocation of the program, so a benchmark can show that a step allocates nothing.
static std::atomic<long> g_allocations{0};

// Replacing the global single-object operator new counts array allocations too, because the
// default array form calls this one.
void* operator new(std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // A zero-byte request is turned into one byte so that a successful call still returns a unique
    // non-null pointer, as operator new must.
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
// Both delete forms free with free because the memory came from malloc; replacing the sized form
// as well keeps every such release on this path.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

// Five falling pump curves of ten points in tenths of gpm and ft, like the catalogue's.
std::vector<CurveRows> PumpCurves()
{
    // Each curve falls from its shut-off head at zero flow to 15% of it at the maximum flow; for
    // pump 0 at k 9, q is 30 and h is 45 x 0.15 = 6.75, stored as (300, 67.5).
    const double shutOff[5] = {45, 60, 80, 100, 125};
    const double maxFlow[5] = {30, 45, 60, 90, 120};
    std::vector<CurveRows> curves;
    for (int p = 0; p < 5; ++p) {
        CurveRows c;
        for (int k = 0; k < 10; ++k) {
            const double q = maxFlow[p] * k / 9.0;
            const double h = shutOff[p] * (1.0 - 0.85 * (q / maxFlow[p]) * (q / maxFlow[p]));
            c.push_back({float(q * 10), float(h * 10)});
        }
        curves.push_back(c);
    }
    return curves;
}

// Every benchmark uses this single fixture through Shared, so the design, the pipe table and the
// pump curves are built once, on first use.
struct Fixture {
    PipeClassType pipes;
    SystemType design = samples::FourZoneValve();
    SimpleCalcHost host{150, true};
    std::vector<CurveRows> pumps = PumpCurves();
    CurveRows system;
    int32_t opPointLoc = 0;
};

Fixture& Shared()
{
    static Fixture f;
    return f;
}

void BM_LateralWalk(benchmark::State& state)
{
    // MetricFlag is a global, so each benchmark sets it first and the order in which benchmarks
    // run cannot change what they compute.
    Globals::MetricFlag = 0;
    long allocations = 0;
    for (auto _ : state) {
        // Only allocations made between the two loads are counted, which leaves the loop's own
        // bookkeeping out; the counter reports the mean per call.
        const long before = g_allocations.load(std::memory_order_relaxed);
        OrificeCalcType r = Hydraulics::Calc_OrificeCalc(15, 0.125f, 4, 5, 1.38f, 150);
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
        benchmark::DoNotOptimize(r);
    }
    state.counters["allocs/walk"] = benchmark::Counter(double(allocations) / double(state.iterations()));
}
BENCHMARK(BM_LateralWalk);

void BM_DesignPoint(benchmark::State& state)
{
    Globals::MetricFlag = 0;
    Fixture& f = Shared();
    for (auto _ : state) {
        Hydraulics::Calc_OperatingPoint(f.design, &f.pipes, f.host);
        benchmark::DoNotOptimize(f.design.TDH);
    }
}
BENCHMARK(BM_DesignPoint);

void BM_SystemCurve(benchmark::State& state)
{
    Globals::MetricFlag = 0;
    Fixture& f = Shared();
    // The operating point is brought up to date once before timing, so the timed loop measures the
    // system curve alone.
    Hydraulics::Calc_OperatingPoint(f.design, &f.pipes, f.host);
    for (auto _ : state) {
        Hydraulics::CalcSystemCurve(f.design, f.host, f.system, f.opPointLoc);
        benchmark::DoNotOptimize(f.system.data());
    }
}
BENCHMARK(BM_SystemCurve);

void BM_SmoothAndIntersectFivePumps(benchmark::State& state)
{
    Globals::MetricFlag = 0;
    Fixture& f = Shared();
    Hydraulics::Calc_OperatingPoint(f.design, &f.pipes, f.host);
    Hydraulics::CalcSystemCurve(f.design, f.host, f.system, f.opPointLoc);
    int found = 0;
    for (auto _ : state) {
        // found is reset on each pass, so the counter shows the count for one pass over the five
        // pumps rather than a running total.
        found = 0;
        for (const CurveRows& pump : f.pumps) {
            const CurveRows smooth = Hydraulics::CurveSmooth(pump, 3);
            const CurvePtType p = Hydraulics::FindIntersection(smooth, f.system);
            // A zero flow X counts as no intersection.
            found += p.X != 0 ? 1 : 0;
            benchmark::DoNotOptimize(p);
        }
    }
    state.counters["operating points"] = found;
}
BENCHMARK(BM_SmoothAndIntersectFivePumps);

void BM_WholeRecompute(benchmark::State& state)
{
    Globals::MetricFlag = 0;
    Fixture& f = Shared();
    // This times the other benchmarks' steps together as one recompute, including the temporaries
    // made by smoothing.
    for (auto _ : state) {
        Hydraulics::Calc_OperatingPoint(f.design, &f.pipes, f.host);
        Hydraulics::CalcSystemCurve(f.design, f.host, f.system, f.opPointLoc);
        for (const CurveRows& pump : f.pumps) {
            const CurvePtType p = Hydraulics::FindIntersection(Hydraulics::CurveSmooth(pump, 3), f.system);
            benchmark::DoNotOptimize(p);
        }
    }
}
BENCHMARK(BM_WholeRecompute);

} // namespace

BENCHMARK_MAIN();
