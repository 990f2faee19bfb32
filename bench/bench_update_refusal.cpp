// The update checker refusing a 600 MiB answer from a server on 127.0.0.1: a download
// with and without an announced length (cap 512 MiB) and an update list (cap 1 MiB).
// Reports the time to refuse and, as "peak_MiB", how far the process's resident memory
// rose above where it stood before the answer.
// Build and run (Release):
//   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release && cmake --build build-release --target bench_update_refusal && build-release/bench/bench_update_refusal
#include "bench/BenchMain.h"
#include "tests/support/LoopbackStream.h"
#include "tests/support/PeakMemory.h"
#include "platform/Files.h"
#include "update/AutoUpdate.h"
#include "update/UpdateList.h"
#include "update/UpdateSettings.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
constexpr qint64 MiB = 1024 * 1024;

testsupport::LoopbackStream::Answer Huge(bool announced)
{
    testsupport::LoopbackStream::Answer a;
    a.generated = 600 * MiB;
    a.announced = announced ? -2 : -1;
    return a;
}

void RefusedDownload(benchmark::State& state)
{
    const bool announced = state.range(0) != 0;
    QTemporaryDir program;
    platform::Folders::SetProgramFolder(program.path());
    double peak = 0;
    for (auto _ : state) {
        testsupport::LoopbackStream stream(60000);
        stream.Serve("/p.tgz", Huge(announced));
        update::SetUpdateServer(stream.Url("/"));
        cAutoUpdate checker;
        cUpdateInfo e;
        e.DownloadURL = stream.Url("/p.tgz").toString();
        e.DownloadFileName = "p.tgz";
        checker.ProgramList = {e};
        const auto grown = testsupport::PeakGrowth([&] { checker.Download(0); });
        if (!grown) state.SkipWithError("the system gives no reading of the memory in use");
        peak = double(grown.value_or(0)) / MiB;
        if (!checker.DownloadError) state.SkipWithError("the download was not refused");
    }
    state.counters["peak_MiB"] = peak;
    update::SetUpdateServer({});
    platform::Folders::SetProgramFolder({});
}
BENCHMARK(RefusedDownload)->ArgName("announced")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);

void RefusedList(benchmark::State& state)
{
    const bool announced = state.range(0) != 0;
    double peak = 0;
    for (auto _ : state) {
        testsupport::LoopbackStream stream(60000);
        stream.Serve("/directlinks/updatelist2.html", Huge(announced));
        update::SetUpdateServer(stream.Url("/"));
        cAutoUpdate checker;
        const auto grown = testsupport::PeakGrowth([&] { checker.CheckVersion(UpdateNames, nullptr, true); });
        if (!grown) state.SkipWithError("the system gives no reading of the memory in use");
        peak = double(grown.value_or(0)) / MiB;
        if (checker.Status() != update::ListUnreadable) state.SkipWithError("the list was not refused");
    }
    state.counters["peak_MiB"] = peak;
    update::SetUpdateServer({});
}
BENCHMARK(RefusedList)->ArgName("announced")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return RunScriptedBenchmarks<QCoreApplication>(argc, argv); }
