// The recent-files list of the real main window, offscreen: the file read, the Start
// tab's list box and the Open Recent menu filled, for lists of growing length. The list
// has no maximum, so its cost must grow in step with its length.
// Build and run (Release):
//   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release && cmake --build build-release --target bench_recents && build-release/bench/bench_recents
#include "bench/BenchMain.h"
#include "core/Globals.h"
#include "core/PipeClassType.h"
#include "core/SmallRecords.h"
#include "mainwindow/wMain.h"
#include "platform/Files.h"
#include "platform/widgets/ListBox.h"
#include "prefs/PrefsIdentity.h"
#include "project/RecentFiles.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Writes a recents file of n entries into the preferences folder.
bool WriteRecents(int n)
{
    std::vector<RecentType> list(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        RecentType& r = list[size_t(i)];
        r.Name = QStringLiteral("Project %1.kvkp").arg(i);
        r.Path = QStringLiteral("/home/designer/Projects/Site %1/Project %1.kvkp").arg(i);
        r.Desc = QStringLiteral("Site %1 - Stage 2").arg(i);
    }
    return platform::WriteFileAtomic(prefs::RecentsFilePath(), project::RecentsFileText(list, QStringLiteral("1.0")));
}

void LoadAndShow(benchmark::State& state)
{
    const int n = int(state.range(0));
    QTemporaryDir prefsFolder;
    platform::Folders::SetPreferencesFolder(prefsFolder.path());
    Globals::PipeData = std::make_shared<PipeClassType>();
    Globals::SysVal = std::make_shared<SystemType>();
    auto w = std::make_unique<wMain>();
    w->show();
    if (!WriteRecents(n)) state.SkipWithError("the recents file was not written");
    for (auto _ : state) {
        w->Recents_LoadList();
        QApplication::processEvents(); // the list box lays out and paints its rows
    }
    if (w->lbRecents->ListCount() != n || int(w->Recents.size()) != n) state.SkipWithError("the list was not shown whole");
    state.SetComplexityN(n);
    w.reset();
    platform::Folders::SetPreferencesFolder(QString());
}
BENCHMARK(LoadAndShow)->Arg(1000)->Arg(3000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace

int main(int argc, char** argv) { return RunScriptedBenchmarks<QApplication>(argc, argv); }
