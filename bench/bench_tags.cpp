// findWithTag as the game calls it (a TagId interned once) against reading a cached Ref<SceneObject>, in
// scenes of 100 to 10,000 objects under a handful of tags. The look-up should cost about a Ref read and
// stay flat as the scene grows. Prints a table of the ratios at the end.
#include "platform/Engine.h"

#include "RatioReporter.h"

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
