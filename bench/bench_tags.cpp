// findWithTag as the game calls it (a TagId interned once) against reading a cached Ref<SceneObject>, in
// scenes of 100 to 10,000 objects under a handful of tags. The look-up should cost about a Ref read and
// stay flat as the scene grows. Prints a table of the ratios at the end.
#include "platform/Engine.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace paddock {
namespace {

const TagId kPlayer("Player");

// N objects, most of them under eight common tags (some inactive), some nested, and one player halfway.
void buildScene(World& world, int count) {
    const TagId common[] = {TagId("Horse"),  TagId("Fence"), TagId("Tree"),   TagId("Checkpoint"),
                            TagId("Bucket"), TagId("Hay"),   TagId("Ground"), TagId("Untagged")};
    SceneObject* group = nullptr;
    for (int i = 0; i < count; ++i) {
        if (i % 10 == 0) group = &world.createObject("Group" + std::to_string(i / 10));
        SceneObject& o = world.createObject("Object" + std::to_string(i), group);
        if (i == count / 2) {
            o.setTag(kPlayer);
            continue;
        }
        o.setTag(common[i % 8]);
        if (i % 7 == 3) o.setActive(false);
    }
}

void findWithTag(benchmark::State& state) {
    Engine engine;
    buildScene(engine.world(), static_cast<int>(state.range(0)));
    const World& world = engine.world();
    if (!world.findWithTag(kPlayer)) state.SkipWithError("no player");
    for (auto _ : state) {
        SceneObject* player = world.findWithTag(kPlayer);
        benchmark::DoNotOptimize(player);
    }
}

void cachedRef(benchmark::State& state) {
    Engine engine;
    buildScene(engine.world(), static_cast<int>(state.range(0)));
    const Ref<SceneObject> player = engine.world().findWithTag(kPlayer);
    if (!player) state.SkipWithError("no player");
    for (auto _ : state) {
        SceneObject* p = player.get();
        benchmark::DoNotOptimize(p);
    }
}

// For comparison only: interning the tag's name on every call, which game code should not do.
void findWithTagByName(benchmark::State& state) {
    Engine engine;
    buildScene(engine.world(), static_cast<int>(state.range(0)));
    for (auto _ : state) {
        SceneObject* player = engine.world().findWithTag("Player");
        benchmark::DoNotOptimize(player);
    }
}

BENCHMARK(findWithTag)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(cachedRef)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(findWithTagByName)->Arg(100)->Arg(10000);

// The usual console output, then "N, ours, reference, ratio" for a pair of benchmarks.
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
        if (a == nanoseconds_.end() || b == nanoseconds_.end()) return;
        std::printf("\n%s against %s\n%8s %14s %14s %8s\n", ours.c_str(), reference.c_str(), "N", "ours ns",
                    "reference ns", "ratio");
        for (const auto& [n, t] : a->second)
            if (b->second.contains(n))
                std::printf("%8s %14.2f %14.2f %8.2f\n", n.c_str(), t, b->second.at(n), t / b->second.at(n));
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
    reporter.table("findWithTag", "cachedRef");
    benchmark::Shutdown();
    return 0;
}
