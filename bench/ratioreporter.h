#pragma once

// Goals stated as ratios, measured so that a busy machine moves both sides alike. A goal's case
// and its floor run in turns inside one benchmark (A, B, A, B ...): each pair gives one ratio,
// and the figure is the median of those ratios, printed with their spread. Every goal also runs
// at two sizes, and the growth of its case time from the smaller to the larger is printed beside
// what n log n growth would allow.
//
// A paired benchmark is registered with UseManualTime() and a fixed Iterations(pairs) (paired in
// benchmain.h sets both), and its body is one call of runPaired. After the runs, main prints its lines
// through RatioReporter:
//
//     void readContents(benchmark::State& state)
//     {
//         runPaired(state, [&] { return secondsOf([&] { ... }); }, [&] { return ...; });
//     }
//     BENCHMARK(readContents)->Arg(10000)->Arg(40000)->UseManualTime()->Iterations(20);
//     ...
//     reporter.printGoal("contents read / setContent", "readContents/10000", 1.0);
//     reporter.printGrowth("contents read", "readContents/10000", "readContents/40000", 10000, 40000);
//     reporter.printTime("favorites search", "searchFavorites/10000", 10);
//
// A goal that is an amount rather than a time (memory, say) is a counter of its benchmark run,
// read back with counter() and printed with printAmount.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

// The seconds one call of work takes.
template<class Work> double secondsOf(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The value below which the share q (0 to 1) of the sorted values lies, between neighbours.
inline double quantileOf(const std::vector<double>& sorted, double q)
{
    if (sorted.empty())
        return 0;
    const double at = q * double(sorted.size() - 1);
    const auto below = std::size_t(at);
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    return sorted[below] + (sorted[above] - sorted[below]) * (at - double(below));
}

// Runs a goal's case and then its floor once per iteration of the benchmark's loop. Each of
// caseRun and floorRun runs once and returns the seconds of its measured part; what it sets up
// or tears down around that part is not counted. The benchmark's own time is the case's. Its
// counters carry the median of the paired ratios ("ratio"), their quartiles ("ratio_p25",
// "ratio_p75") and the median times of the case and the floor in milliseconds.
template<class Case, class Floor> void runPaired(benchmark::State& state, Case&& caseRun, Floor&& floorRun)
{
    std::vector<double> ratios;
    std::vector<double> caseTimes;
    std::vector<double> floorTimes;
    for (auto _ : state) {
        const double caseSeconds = caseRun();
        const double floorSeconds = floorRun();
        state.SetIterationTime(caseSeconds);
        caseTimes.push_back(caseSeconds);
        floorTimes.push_back(floorSeconds);
        if (floorSeconds > 0)
            ratios.push_back(caseSeconds / floorSeconds);
    }
    std::sort(ratios.begin(), ratios.end());
    std::sort(caseTimes.begin(), caseTimes.end());
    std::sort(floorTimes.begin(), floorTimes.end());
    state.counters["ratio"] = quantileOf(ratios, 0.5);
    state.counters["ratio_p25"] = quantileOf(ratios, 0.25);
    state.counters["ratio_p75"] = quantileOf(ratios, 0.75);
    state.counters["case_ms"] = quantileOf(caseTimes, 0.5) * 1000;
    state.counters["floor_ms"] = quantileOf(floorTimes, 0.5) * 1000;
}

// Console reporter that keeps the counters of every benchmark run, so that main can print the
// goals' lines after the runs.
class RatioReporter final : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred || !run.aggregate_name.empty())
                continue;
            const std::string name
                = run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
            for (const auto& counter : run.counters)
                counters[name][counter.first] = counter.second.value;
            const auto ratio = run.counters.find("ratio");
            if (ratio == run.counters.end())
                continue;
            figures[name] = { ratio->second.value, run.counters.at("ratio_p25").value,
                run.counters.at("ratio_p75").value, run.counters.at("case_ms").value,
                run.counters.at("floor_ms").value, run.iterations };
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Prints "name: R× (target ≤ T×) met|missed" for the paired benchmark run (its name with
    // its argument, "readContents/10000"), with the spread of its ratios and both median times.
    void printGoal(const char* name, const std::string& run, double target) const
    {
        const auto found = figures.find(run);
        if (found == figures.end()) {
            std::printf("%s: not measured (target ≤ %g×) missed\n", name, target);
            return;
        }
        const Figures& f = found->second;
        std::printf("%s: %.2f× (target ≤ %g×) %s; middle half of %lld pairs %.2f–%.2f×, %.3f ms "
                    "beside %.3f ms\n",
            name, f.ratio, target, f.ratio <= target ? "met" : "missed", static_cast<long long>(f.pairs),
            f.low, f.high, f.caseMs, f.floorMs);
        std::fflush(stdout);
    }

    // Prints "name: M ms (target ≤ T ms) met|missed" for a goal stated as a time: the median
    // case time of the paired benchmark run, with its floor's beside it.
    void printTime(const char* name, const std::string& run, double targetMs) const
    {
        const auto found = figures.find(run);
        if (found == figures.end()) {
            std::printf("%s: not measured (target ≤ %g ms) missed\n", name, targetMs);
            return;
        }
        const Figures& f = found->second;
        std::printf("%s: %.3f ms (target ≤ %g ms) %s; %lld runs, floor %.3f ms\n", name, f.caseMs, targetMs,
            f.caseMs <= targetMs ? "met" : "missed", static_cast<long long>(f.pairs), f.floorMs);
        std::fflush(stdout);
    }

    // Prints "name growth ×F: G× (target ≤ T×) met|missed": how the median case time grew from
    // the paired benchmark run smallRun, over smallItems items, to largeRun over largeItems
    // items, against the growth of n log n over the same counts. The floor's growth is given
    // beside it.
    void printGrowth(const char* name, const std::string& smallRun, const std::string& largeRun,
        double smallItems, double largeItems) const
    {
        const double allowed = (largeItems * std::log(largeItems)) / (smallItems * std::log(smallItems));
        const double items = largeItems / smallItems;
        const auto a = figures.find(smallRun);
        const auto b = figures.find(largeRun);
        if (a == figures.end() || b == figures.end() || a->second.caseMs <= 0 || a->second.floorMs <= 0) {
            std::printf(
                "%s growth for %g× the items: not measured (target ≤ %.2f×) missed\n", name, items, allowed);
            return;
        }
        const double growth = b->second.caseMs / a->second.caseMs;
        std::printf("%s growth for %g× the items: %.2f× (target ≤ %.2f×) %s; floor %.2f×\n", name, items,
            growth, allowed, growth <= allowed ? "met" : "missed", b->second.floorMs / a->second.floorMs);
        std::fflush(stdout);
    }

    // The counter named counter of the benchmark run, NaN when it was not measured.
    double counter(const std::string& run, const std::string& counter) const
    {
        const auto found = counters.find(run);
        if (found == counters.end() || found->second.find(counter) == found->second.end())
            return std::nan("");
        return found->second.at(counter);
    }

    // Prints "name: V unit (target ≤ T unit) met|missed" for an amount measured in the runs.
    void printAmount(const char* name, double value, const char* unit, double target) const
    {
        if (std::isnan(value))
            std::printf("%s: not measured (target ≤ %g %s) missed\n", name, target, unit);
        else
            std::printf("%s: %.1f %s (target ≤ %g %s) %s\n", name, value, unit, target, unit,
                value <= target ? "met" : "missed");
        std::fflush(stdout);
    }

private:
    struct Figures
    {
        double ratio;
        double low;
        double high;
        double caseMs;
        double floorMs;
        benchmark::IterationCount pairs;
    };
    std::map<std::string, Figures> figures;
    std::map<std::string, std::map<std::string, double>> counters;
};
