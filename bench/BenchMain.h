#pragma once
// The main of the benchmarks that drive the window or the update checker: offscreen,
// with every modal dialog answered by script, so a run never waits on a person.
#include "platform/Dialogs.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

template <typename Application>
int RunScriptedBenchmarks(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    Application app(argc, argv);
    platform::ScopedScriptedDialogs quiet;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
