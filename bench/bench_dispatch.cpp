// The cost of the engine's per-frame dispatch: one engine frame of N behaviours with an update hook against
// a plain loop of virtual update calls over the same behaviours, and frames of N behaviours without an
// update hook, which the frame loop should not visit at all. Prints a table of the ratios at the end.
#include "platform/Engine.h"
#include "platform/behaviour/ClassBuilder.h"

#include "RatioReporter.h"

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
