#pragma once

// What the bench programs share around their own set-up and lines: how a paired benchmark is
// registered, a platform that needs no display, and the runs through a RatioReporter.

#include "ratioreporter.h"

#include <QtGlobal>

#include <benchmark/benchmark.h>

// Registers a paired benchmark (see ratioreporter.h): its time is the case's, set by hand, and it
// runs a fixed number of pairs.
//
//     BENCHMARK(readContents)->Arg(10000)->Arg(40000)->Apply(paired<20>);
template<int Pairs, benchmark::TimeUnit Unit = benchmark::kMillisecond>
void paired(benchmark::internal::Benchmark* bench)
{
    bench->UseManualTime()->Iterations(Pairs)->Unit(Unit);
}

// Draws off screen unless a platform is named: the runs show nothing.
inline void drawOffscreenUnlessNamed()
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Runs the benchmarks the command line selects, then lets printLines print the program's lines
// from their results; returns main's exit code.
template<class PrintLines> int runAndPrint(int& argc, char** argv, PrintLines&& printLines)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printLines(reporter);
    benchmark::Shutdown();
    return 0;
}
