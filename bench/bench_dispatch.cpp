// The cost of the engine's per-frame dispatch: one engine frame of N behaviours with an update hook against
// a plain loop of virtual update calls over the same behaviours, and frames of N behaviours without an
// update hook, which the frame loop should not visit at all. Prints a table of the ratios at the end.
#include "platform/Engine.h"
#include "platform/behaviour/ClassBuilder.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace paddock {
namespace {

constexpr float kFrame = 1.0f / 60;

// A typical small update: reads the frame time through the engine and advances.
class Walker : public Behaviour {
public:
    static constexpr const char* className = "BenchWalker";
    static void describe(ClassBuilder<Walker>&) {}
    float distance = 0;
    float speed = 1.5f;
    void update() override { distance += speed * engine().time().deltaTime(); }
};

// Set up once, then only hooks other than update.
class Idle : public Behaviour {
public:
    static constexpr const char* className = "BenchIdle";
    static void describe(ClassBuilder<Idle>&) {}
    int starts = 0;
    void start() override { ++starts; }
};

template <class T>
std::vector<Behaviour*> populate(Engine& engine, int count) {
    std::vector<Behaviour*> list;
    for (int i = 0; i < count; ++i)
        list.push_back(&engine.world().createObject("Object" + std::to_string(i)).addComponent<T>());
    engine.frame(kFrame); // awake and start
    return list;
}

void engineFrame(benchmark::State& state) {
    Engine engine;
    populate<Walker>(engine, static_cast<int>(state.range(0)));
    for (auto _ : state)
        engine.frame(kFrame);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void virtualLoop(benchmark::State& state) {
    Engine engine;
    const std::vector<Behaviour*> list = populate<Walker>(engine, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (Behaviour* b : list)
            b->update();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void engineFrameWithoutUpdateHooks(benchmark::State& state) {
    Engine engine;
    populate<Idle>(engine, static_cast<int>(state.range(0)));
    for (auto _ : state)
        engine.frame(kFrame);
}

BENCHMARK(engineFrame)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(virtualLoop)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(engineFrameWithoutUpdateHooks)->Arg(0)->Arg(100)->Arg(1000)->Arg(10000);

// The usual console output, then "N, ours, reference, ratio" for pairs of benchmarks.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (!r.error_occurred && (r.run_type == Run::RT_Iteration || r.aggregate_name == "median"))
                nanoseconds_[r.run_name.function_name][r.run_name.args] = r.GetAdjustedCPUTime();
    }
    void table(const std::string& ours, const std::string& reference) const {
        const auto a = nanoseconds_.find(ours), b = nanoseconds_.find(reference);
        if (a == nanoseconds_.end()) return;
        std::printf("\n%s against %s\n%8s %14s %14s %8s\n", ours.c_str(), reference.c_str(), "N", "ours ns",
                    "reference ns", "ratio");
        for (const auto& [n, t] : a->second) {
            const bool paired = b != nanoseconds_.end() && b->second.contains(n);
            const double r = paired ? b->second.at(n) : 0;
            std::printf("%8s %14.1f %14.1f %8s\n", n.c_str(), t, r,
                        paired ? std::to_string(t / r).substr(0, 5).c_str() : "-");
        }
    }

    // Each size against the first (smallest) one.
    void flat(const std::string& name) const {
        const auto a = nanoseconds_.find(name);
        if (a == nanoseconds_.end() || a->second.empty()) return;
        const auto& [firstN, first] = *a->second.begin();
        std::printf("\n%s, against N = %s\n%8s %14s %8s\n", name.c_str(), firstN.c_str(), "N", "ns", "ratio");
        for (const auto& [n, t] : a->second)
            std::printf("%8s %14.1f %8s\n", n.c_str(), t, std::to_string(t / first).substr(0, 5).c_str());
    }

private:
    std::map<std::string, std::map<std::string, double>> nanoseconds_;
};

} // namespace
} // namespace paddock

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    paddock::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.table("engineFrame", "virtualLoop");
    reporter.flat("engineFrameWithoutUpdateHooks");
    benchmark::Shutdown();
    return 0;
}
