// One keystroke in a design field of the real main window, offscreen: the key filter,
// storing the value, the input rules, the design calculation, the results, the badges,
// and the chart drawn again.
// Build and run (Release):
//   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release && cmake --build build-release --target bench_keystroke && build-release/bench/bench_keystroke
#include "bench/BenchMain.h"
#include "tests/support/SampleDesigns.h"
#include "chart/PumpCatalogue.h"
#include "core/Globals.h"
#include "core/PipeClassType.h"
#include "mainwindow/wMain.h"
#include "platform/widgets/Events.h"

#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A window showing the four-zone sample, as a designer has it open.
std::unique_ptr<wMain> OpenSample()
{
    Globals::PipeData = std::make_shared<PipeClassType>();
    SystemType design = samples::FourZoneValve();
    design.OrificeSizeStr = "1/8";
    design.Flowmeter = "1.5";
    Globals::SysVal = std::make_shared<SystemType>(design);
    chart::LoadPumpDataFile(QStringLiteral(DUVARO_RESOURCES "/program/PumpData.xml"));
    auto w = std::make_unique<wMain>();
    w->CurrentCoeff = 150;
    w->show();
    {
        platform::CodeChange code;
        w->rbPressurized(0)->SetValue(true);
    }
    w->tabMain->SetValue(2);
    w->Chart_DrawMain();
    QApplication::processEvents();
    return w;
}

// Alternately types a digit after the add-on loss and takes it back: both values
// are valid, so every keystroke computes the whole design.
void Keystroke(benchmark::State& state)
{
    auto w = OpenSample();
    QWidget* field = w->efAddon->Widget();
    w->efAddon->SetFocus();
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClick(field, Qt::Key_2);
    if (Globals::SysVal->Addon != 12) state.SkipWithError("the keystroke did not reach the design");
    QTest::keyClick(field, Qt::Key_Backspace);
    bool typed = false;
    for (auto _ : state) {
        QTest::keyClick(field, typed ? Qt::Key_Backspace : Qt::Key_2);
        typed = !typed;
        w->Chart_DrawMain();
        benchmark::DoNotOptimize(w->cvChart->Render());
    }
    if (!w->CalculatingOK || w->efTDH->Text().isEmpty()) state.SkipWithError("the design was not computed");
}
BENCHMARK(Keystroke)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) { return RunScriptedBenchmarks<QApplication>(argc, argv); }
