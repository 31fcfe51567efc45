// The usual console output of a benchmark run, then tables of ours against a reference per size N
// (the benchmark's argument), using medians when the run has repetitions.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace paddock {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // `perItem` divides each time by N; `counter` names a counter shown in an extra column.
    explicit RatioReporter(bool perItem = false, std::string counter = {})
        : perItem_(perItem), counter_(std::move(counter)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred || !(r.run_type == Run::RT_Iteration || r.aggregate_name == "median"))
                continue;
            const double n = perItem_ && !r.run_name.args.empty() ? std::stod(r.run_name.args) : 1.0;
            nanoseconds_[r.run_name.function_name][r.run_name.args] = r.GetAdjustedCPUTime() / n;
            if (auto it = r.counters.find(counter_); !counter_.empty() && it != r.counters.end())
                counters_[r.run_name.function_name][r.run_name.args] = it->second.value;
        }
    }

    void table(const std::string& ours, const std::string& reference) const {
        const auto a = nanoseconds_.find(ours), b = nanoseconds_.find(reference);
        if (a == nanoseconds_.end() || b == nanoseconds_.end()) return;
        std::printf("\n%s against %s%s\n%8s %14s %14s %8s %s\n", ours.c_str(), reference.c_str(),
                    perItem_ ? ", per item" : "", "N", "ours ns", "reference ns", "ratio", counter_.c_str());
        for (const auto& [n, t] : a->second) {
            if (!b->second.contains(n)) continue;
            std::printf("%8s %14.2f %14.2f %8.2f", n.c_str(), t, b->second.at(n), t / b->second.at(n));
            if (auto c = counters_.find(ours); c != counters_.end() && c->second.contains(n))
                std::printf(" %.3f", c->second.at(n));
            std::printf("\n");
        }
    }

    // Each size against the smallest, to show a cost that does not grow with N.
    void flat(const std::string& name) const {
        const auto a = nanoseconds_.find(name);
        if (a == nanoseconds_.end() || a->second.empty()) return;
        const auto& [firstN, first] = *a->second.begin();
        std::printf("\n%s, against N = %s\n%8s %14s %8s\n", name.c_str(), firstN.c_str(), "N", "ns", "ratio");
        for (const auto& [n, t] : a->second)
            std::printf("%8s %14.1f %8.2f\n", n.c_str(), t, t / first);
    }

private:
    bool perItem_;
    std::string counter_;
    std::map<std::string, std::map<std::string, double>> nanoseconds_;
    std::map<std::string, std::map<std::string, double>> counters_;
};

} // namespace paddock
