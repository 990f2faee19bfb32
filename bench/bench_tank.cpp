// Drawing the dimensioned tank picture (2800 x 2155) with its overlays and all its
// texts, as every change of the tank, the floats or the options does.
// Build and run (Release):
//   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release && cmake --build build-release --target bench_tank && build-release/bench/bench_tank
#include "dosing/TankDrawing.h"
#include "platform/Files.h"
#include "platform/gui/Pictures.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

void DrawPicture(benchmark::State& state, const char* compartment, bool coldWeather)
{
    Dosing::TankPictureInput in;
    in.compartment = QString::fromLatin1(compartment);
    in.coldWeather = {coldWeather, true};
    in.freeboard = 120, in.reserve = 160, in.surge = 40;
    in.tankHeight = 60, in.lidThickness = 4, in.invertHeight = 48, in.burialDepth = 12;
    in.floatHWA = 20, in.floatOn = 26, in.floatOff = 30, in.floatRO = 32;
    in.inletPort = 19, in.vaultGap = 10;
    // The picture is made once and painted over in place, as the program keeps it.
    QImage picture(Dosing::kTankPictureWidth, Dosing::kTankPictureHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        Dosing::DrawTankPicture(picture, in);
        benchmark::DoNotOptimize(picture.constBits());
    }
}

void BM_TankPicture_Single(benchmark::State& state) { DrawPicture(state, "Single", false); }
void BM_TankPicture_TwoWithDrainBack(benchmark::State& state) { DrawPicture(state, "Two", true); }
BENCHMARK(BM_TankPicture_Single)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TankPicture_TwoWithDrainBack)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    // The pictures where the installed program finds them.
    QTemporaryDir program;
    QDir().mkpath(program.filePath(QStringLiteral("resources")));
    const QDir pictures(QDir(QStringLiteral(DUVARO_RESOURCES)).filePath(QStringLiteral("pictures")));
    for (const QString& name : pictures.entryList(QDir::Files))
        QFile::copy(pictures.filePath(name), program.filePath(QStringLiteral("resources/") + name));
    platform::Folders::SetProgramFolder(program.path());
    if (!Pictures::Tank1()) {
        std::fprintf(stderr, "The tank pictures could not be read.\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
