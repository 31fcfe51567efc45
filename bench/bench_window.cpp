// The window drawing the heaviest shipped level (the level root with the most render parts) at 1280x720
// on Mesa's software GL, with two and with four rasteriser threads (LP_NUM_THREADS), with and without the
// drunk-vision effect. Reports frames a second, mean and 99th-percentile frame time, CPU time of the
// whole process a frame (the rasteriser's threads included) and draw calls a frame. Needs a display:
// run under Xvfb (DISPLAY=:N).
#include "frontend/lvl.h"
#include "game/registerGame.h"
#include "platform/Engine.h"
#include "platform/backend/sdl2/WindowFrontEnd.h"
#include "platform/components/RenderShape.h"
#include "platform/data/SceneFiles.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>

namespace paddock {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kWarmUp = 30;

std::size_t partsUnder(const SceneObject& o) {
    std::size_t n = o.getComponents<RenderShape>().size();
    for (std::size_t i = 0; i < o.childCount(); ++i)
        n += partsUnder(*o.child(i));
    return n;
}

// The level number whose root holds the most render parts.
int heaviestLevel(const SceneFiles& files) {
    Engine probe;
    const_cast<SceneFiles&>(files).build("main_scene", probe.world());
    const SceneObject* levels = probe.world().find("/Levels");
    const lvl* list = levels ? levels->getComponent<lvl>() : nullptr;
    int best = 1;
    std::size_t most = 0;
    for (std::size_t i = 0; list && i < list->lvls.size(); ++i)
        if (const SceneObject* root = list->lvls[i].get(); root && partsUnder(*root) > most) {
            most = partsUnder(*root);
            best = static_cast<int>(i) + 1;
        }
    return best;
}

void BM_WindowFrame(benchmark::State& state) {
    const std::string threads = std::to_string(state.range(0));
    const bool drunk = state.range(1) != 0;
    setenv("LP_NUM_THREADS", threads.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::string whyNot;
    WindowOptions options;
    options.fps = 1000; // draw as fast as it goes; the game still steps 1/60 a frame
    auto window = WindowFrontEnd::open(whyNot, options);
    if (!window) {
        state.SkipWithError(("no window: " + whyNot).c_str());
        return;
    }
    SceneFiles files(PADDOCK_SCENES_DIR, gameClasses());
    const int level = heaviestLevel(files);
    Engine engine;
    engine.scenes().setSource(&files);
    engine.store().setInt("key", level);
    engine.scenes().load("main_scene");
    engine.scenes().applyPending(engine.world());
    for (int i = 0; i < kWarmUp; ++i) {
        window->handleEvents(engine);
        window->frameSeconds();
        engine.cameraEffect().setDrunk(drunk);
        engine.frame(kFrame);
        window->endFrame(engine);
    }
    const std::clock_t cpuStart = std::clock();
    std::int64_t frames = 0;
    std::vector<double> frameMs;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        window->handleEvents(engine);
        window->frameSeconds();
        engine.cameraEffect().setDrunk(drunk);
        engine.frame(kFrame);
        window->endFrame(engine);
        frameMs.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        ++frames;
    }
    const FrameSummary s = FrameClock::summarise(frameMs);
    const FrameSummary all = window->summary();
    state.counters["level"] = level;
    state.counters["fps"] = s.meanMs > 0 ? 1000.0 / s.meanMs : 0;
    state.counters["mean_ms"] = s.meanMs;
    state.counters["p99_ms"] = s.p99Ms;
    state.counters["cpu_ms"] =
        static_cast<double>(std::clock() - cpuStart) * 1000.0 / CLOCKS_PER_SEC / static_cast<double>(frames);
    state.counters["draws"] = all.drawCallsPerFrame;
}
BENCHMARK(BM_WindowFrame)
    ->ArgNames({"threads", "drunk"})
    ->Args({2, 0})
    ->Args({2, 1})
    ->Args({4, 0})
    ->Args({4, 1})
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace paddock

BENCHMARK_MAIN();
