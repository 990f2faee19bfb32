// Drawing the performance chart, as every paint of the Chart tab and every
// exported picture does: scale, grid, system curve and five pump curves with
// their caption boxes and operating points.
// Build and run (Release):
//   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release && cmake --build build-release --target bench_chart && build-release/bench/bench_chart
#include "tests/support/SampleDesigns.h"
#include "chart/ChartDrawing.h"
#include "chart/PumpCatalogue.h"
#include "core/CalcOperatingPoint.h"
#include "core/Globals.h"
#include "core/PipeClassType.h"
#include "core/SystemCurve.h"
#include "platform/Dialogs.h"
#include "platform/gui/Graphics.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

const QString kFivePumps = QStringLiteral("RU2005,DO1503,RO3005,RU2007,RO3007");

void DrawWholeChart(benchmark::State& state, int width, int height)
{
    SystemType sys = samples::SixLaterals();
    PipeClassType pipes;
    SimpleCalcHost host(150, true);
    Hydraulics::Calc_OperatingPoint(sys, &pipes, host);
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    CurveRows curve;
    int32_t opPoint = 0;
    for (auto _ : state) {
        // The system curve is recomputed on every drawing, as the Chart tab does.
        Hydraulics::CalcSystemCurve(sys, 150, true, curve, opPoint);
        platform::Graphics g(&image);
        chart::ChartRequest r;
        r.curveList = kFivePumps;
        r.systemCurve = &curve;
        r.opPointLoc = opPoint;
        r.chartingOK = true;
        r.charts = &Globals::PumpData;
        const chart::ChartResult result = chart::DrawChart(g, r);
        benchmark::DoNotOptimize(result.actualPumpFlowRate);
    }
}

void BM_ChartFivePumps_1024x719(benchmark::State& state) { DrawWholeChart(state, 1024, 719); }
void BM_ChartFivePumps_Screen423x581(benchmark::State& state) { DrawWholeChart(state, 423, 581); }
BENCHMARK(BM_ChartFivePumps_1024x719)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartFivePumps_Screen423x581)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    chart::LoadPumpDataFile(QDir(QStringLiteral(DUVARO_RESOURCES)).filePath(QStringLiteral("program/PumpData.xml")));
    if (Globals::PumpData.empty()) {
        std::fprintf(stderr, "The pump catalogue could not be read.\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
