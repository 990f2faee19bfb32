// Drawing the performance chart, as every paint of the Chart tab and every
// exported picture does: scale, grid, system curve and five pump curves with
// their caption boxes and operating points.
// Build and run (Release):
//   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release && cmake --build build-release --target bench_chart && build-release/bench/bench_chart
#include "chart/ChartDrawing.h"
#include "chart/PumpCatalogue.h"
#include "core/CalcOperatingPoint.h"
#include "core/Globals.h"
#include "core/PipeClassType.h"
#include "core/SystemCurve.h"
#include "core/SystemType.h"
#include "platform/Dialogs.h"
#include "platform/gui/Graphics.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Six 32 ft laterals of 1/8 in orifices every 4 ft behind 150 ft of 1-1/2 in line.
SystemType Design()
{
    SystemType s;
    s.LateralLength = 32;
    s.OrificeSpacing = 4;
    s.OrificeSize = 0.125f;
    s.ResidualHead = 5;
    s.LateralsPerCell = 6;
    s.LateralPC = s.ManifoldPC = s.TransPCPreV = s.TransPCPostV = "40";
    s.LateralSize = "1.25";
    s.ManifoldSize = "2.00";
    s.TransSizePreV = s.TransSizePostV = "1.50";
    s.ManifoldLength = 12;
    s.TransLengthPreV = 150;
    s.ValveModel = "None";
    s.DischSize = "1.50";
    s.Flowmeter = "None";
    s.ManifoldLift = 15;
    s.Addon = 1;
    return s;
}

const QString kFivePumps = QStringLiteral("RU2005,DO1503,RO3005,RU2007,RO3007");

void DrawWholeChart(benchmark::State& state, int width, int height)
{
    SystemType sys = Design();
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
