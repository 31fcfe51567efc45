// The engine: the scene graph, the behaviour schedulers, physics and the platform services, and the frame
// loop that drives them in the order the game's timing rules assume:
//   1. awake and start; 2. fixed physics steps (fixedUpdate, the player's motor, bodies, trigger
//      notifications);
//   3. update; 4. ads; 5. due sequences, then named calls and timers; 6. removals, then the scene load.
// While the level is held (a shown popup that holds it, such as the pause popup or the ad panel, or the
// window out of focus) steps 2 and 5 wait and steps 1 and 3 reach only the keep-alive objects; the
// level's clock stands, so it resumes exactly where it was.
#pragma once

#include "platform/behaviour/BehaviourRunner.h"
#include "platform/behaviour/TimedCalls.h"
#include "platform/core/DebugLog.h"
#include "platform/core/Random.h"
#include "platform/motor/PlayerMotor.h"
#include "platform/scene/World.h"
#include "platform/sequence/SequenceScheduler.h"
#include "platform/services/AdService.h"
#include "platform/services/AndroidBridge.h"
#include "platform/services/Application.h"
#include "platform/services/Audio.h"
#include "platform/services/CameraEffect.h"
#include "platform/services/Display.h"
#include "platform/services/Input.h"
#include "platform/services/ProgressStore.h"
#include "platform/services/Scenes.h"
#include "platform/services/Settings.h"
#include "platform/services/Time.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace paddock {

class NavigationWorld;
class PhysicsWorld;

struct EngineOptions {
    bool headless = true;
    std::filesystem::path saveFile;     // empty: progress is kept in memory only
    std::filesystem::path settingsFile; // empty: default settings, kept in memory only
    std::uint64_t seed = 1;
    std::set<int> rewardedFill;
    bool rewardWatched = true;
    bool adsShown = false; // every ad goes on screen, not only the rewarded videos the player asks for
    std::string urlOpener = "xdg-open"; // the program a window run opens web pages with
};

class Engine {
public:
    explicit Engine(const EngineOptions& options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // One frame of `dt` unscaled seconds.
    void frame(float dt);

    World& world() { return *world_; }
    BehaviourRunner& behaviours() { return behaviours_; }
    SequenceScheduler& sequences() { return sequences_; }
    TimedCalls& timedCalls() { return timedCalls_; }
    PhysicsWorld& physics() { return *physics_; }
    PlayerMotor& motor() { return motor_; }
    NavigationWorld& navigation() { return *navigation_; }

    Time& time() { return time_; }
    Input& input() { return input_; }
    Audio& audio() { return audio_; }
    Display& display() { return display_; }
    Scenes& scenes() { return scenes_; }
    ProgressStore& store() { return store_; }
    Settings& settings() { return settings_; }
    AdService& ads() { return ads_; }
    Application& application() { return application_; }
    AndroidBridge& android() { return android_; }
    CameraEffect& cameraEffect() { return cameraEffect_; }
    DebugLog& log() { return log_; }
    Random& random() { return random_; }

    // The front end tells whether the game's window has the focus; without it the level is held.
    void setFocused(bool focused) { focused_ = focused; }
    bool focused() const { return focused_; }
    // Whether the level waits this frame (between frames: the last frame's answer).
    bool levelHeld() const { return time_.levelHeld(); }

    // The first save error of the run, if the ProgressStore could not be written.
    const std::optional<std::string>& saveError() const { return saveError_; }

private:
    bool shouldHoldLevel() const;
    void startBehaviours();
    void runFixedSteps();
    void updateBehaviours();
    void runAds();
    void runSequencesAndCalls();
    void endFrame();
    void setClocks();

    BehaviourRunner behaviours_;
    SequenceScheduler sequences_;
    TimedCalls timedCalls_;
    Time time_;
    Input input_;
    Audio audio_;
    Display display_;
    Scenes scenes_;
    DebugLog log_;
    ProgressStore store_;
    Settings settings_;
    AdService ads_;
    Application application_;
    AndroidBridge android_;
    CameraEffect cameraEffect_;
    Random random_;
    PlayerMotor motor_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<NavigationWorld> navigation_;
    std::unique_ptr<World> world_; // last: objects go first, while the schedulers still stand
    double fixedAccumulator_ = 0;
    int adsOpened_ = 0; // the ads on screen the overlay was opened for
    bool focused_ = true;
    std::optional<std::string> saveError_;
};

} // namespace paddock
