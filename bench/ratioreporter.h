#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

// Console reporter that also keeps each benchmark's time (the median when repetitions are
// aggregated), so a program can print the ratios of its goals after the runs.
class RatioReporter final : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.aggregate_name.empty() || run.aggregate_name == "median")
                times[run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args)]
                    = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Prints "name: <measured/base>x (target <= <target>x) met|missed"; nothing when either ran not.
    void printRatio(
        const char* name, const std::string& measured, const std::string& base, double target) const
    {
        const auto m = times.find(measured);
        const auto b = times.find(base);
        if (m == times.end() || b == times.end() || b->second <= 0)
            return;
        const double value = m->second / b->second;
        std::printf(
            "%s: %.2fx (target <= %gx) %s\n", name, value, target, value <= target ? "met" : "missed");
    }

private:
    std::map<std::string, double> times;
};
