// One headless frame of the level scene: main_scene with each of the twelve levels playing untouched (HUD
// up, countdown and needs bars running, every manager awake; the argument is the level), and with the
// race (level 7) running: the rival chasing its
// route markers, the player's horse driven by the motor. Against a frame of the near-empty menu scene as
// the engine's floor. The bars and the clock are topped up each frame so the level never ends while it
// is measured; the rival is sent back to the start before it reaches the finish.
#include "game/registerGame.h"
#include "level/GameManager.h"
#include "level/LevelManager.h"
#include "platform/Engine.h"
#include "platform/behaviour/ClassRegistry.h"
#include "platform/data/SceneFiles.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace paddock {
namespace {

constexpr float kFrame = 1.0f / 60;

struct LoadedScene {
    Engine engine;
    SceneFiles files{PADDOCK_SCENES_DIR, gameClasses()};

    explicit LoadedScene(const char* scene, int key = 0) {
        engine.scenes().setSource(&files);
        engine.store().setInt("key", key);
        engine.scenes().load(scene);
        engine.scenes().applyPending(engine.world());
    }
    template <class T>
    T& component(const char* path) {
        SceneObject* o = engine.world().find(path);
        T* c = o ? o->getComponent<T>() : nullptr;
        if (!c) throw std::runtime_error(std::string("no component at ") + path);
        return *c;
    }
};

void levelFrame(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    LoadedScene s("main_scene", level);
    for (int i = 0; i < 430; ++i)
        s.engine.frame(kFrame); // description typed, start button up
    if (!s.component<Button>("/PopCanvas/StartOK").click()) throw std::runtime_error("start button not up");
    for (int i = 0; i < 60; ++i)
        s.engine.frame(kFrame);
    const std::string root = (level < 10 ? "/Level0" : "/Level") + std::to_string(level);
    auto& lm = s.component<LevelManager>((root + "/LevelManager").c_str());
    auto& hunger = s.component<Image>("/HUD/Needs/HungerBar");
    auto& stamina = s.component<Image>("/HUD/Needs/StaminaBar");
    for (auto _ : state) {
        lm.ObjectiveTimer = 100;
        hunger.setFillAmount(1);
        stamina.setFillAmount(1);
        s.engine.frame(kFrame);
    }
    if (s.component<GameManager>("/Managers/GameManager").levelEnded())
        state.SkipWithError("the level stopped playing while measured");
    state.counters["objects"] = static_cast<double>(s.engine.world().objectCount());
}

void raceFrame(benchmark::State& state) {
    LoadedScene s("main_scene", 7); // the race
    for (int i = 0; i < 430; ++i)
        s.engine.frame(kFrame);
    if (!s.component<Button>("/PopCanvas/StartOK").click()) throw std::runtime_error("start button not up");
    SceneObject* horse = s.engine.world().find("/Horses/Horse0");
    if (!horse) throw std::runtime_error("no horse");
    horse->setPosition({2, 0, 2});             // into the start zone: the rival sets off
    s.engine.input().setAxis("Horizontal", 1); // the horse turns on the spot, driven by the motor
    for (int i = 0; i < 60; ++i)
        s.engine.frame(kFrame);
    SceneObject* rival = s.engine.world().find("/Level07/Mare");
    SceneObject* bend = s.engine.world().find("/Level07/Route/Bend");
    SceneObject* straight = s.engine.world().find("/Level07/Route/Straight");
    SceneObject* runOut = s.engine.world().find("/Level07/Route/Run-out");
    if (!rival || !rival->activeInHierarchy() || !bend || !straight || !runOut)
        throw std::runtime_error("the race did not start");
    const Vec3 start = rival->position();
    auto& hunger = s.component<Image>("/HUD/Needs/HungerBar");
    auto& stamina = s.component<Image>("/HUD/Needs/StaminaBar");
    for (auto _ : state) {
        if (rival->position().z > 44) { // short of the finish: back to the start of the route
            rival->setPosition(start);
            rival->setRotation(Quat(1, 0, 0, 0));
            bend->setActive(true);
            straight->setActive(false);
            runOut->setActive(false);
        }
        hunger.setFillAmount(1);
        stamina.setFillAmount(1);
        s.engine.frame(kFrame);
    }
    if (s.component<GameManager>("/Managers/GameManager").levelEnded())
        state.SkipWithError("the race ended while measured");
    state.counters["objects"] = static_cast<double>(s.engine.world().objectCount());
}

void menuFrame(benchmark::State& state) {
    LoadedScene s("Menu");
    s.engine.frame(kFrame);
    for (auto _ : state)
        s.engine.frame(kFrame);
    state.counters["objects"] = static_cast<double>(s.engine.world().objectCount());
}

BENCHMARK(levelFrame)->DenseRange(1, 12);
BENCHMARK(raceFrame);
BENCHMARK(menuFrame);

} // namespace
} // namespace paddock

BENCHMARK_MAIN();
