// Test support for the mission classes: a small level scene (managers, HUD, a player on foot, a vehicle
// and a horse, from fixtures/mission/managers.json) that a test extends with its chain and triggers, then
// drives in-process frame by frame.
#pragma once

#include "support/Harness.h"

#include <functional>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace paddock {
class AnimationController;
class LevelManager;
} // namespace paddock

namespace paddock::test {

class MissionScene {
public:
    MissionScene();

    // The level's objectives, by name, in order, each with the same countdown (0: none).
    void objectives(std::initializer_list<std::string> names, float seconds = 0);
    // Merges `fields` into the level runner's component.
    void levelManager(const Json& fields);
    // Adds a root object (scene file form).
    void add(Json object);
    // The scene's templates, to add to.
    Json& templates();
    // Writes the scene files ("mission" and "select_map"); returns their folder, for a headless run.
    const std::filesystem::path& write();
    // Writes the scene and loads it; the first frame has not run yet.
    SceneHarness& load();

    SceneHarness& harness() { return *harness_; }

private:
    Json scene_;
    TempDir dir_;
    std::unique_ptr<SceneHarness> harness_;
};

// A mission scene being played, with the moves and looks the tests share.
struct MissionPlay {
    MissionScene scene;
    SceneHarness* h = nullptr;

    // Loads the scene and runs two frames, so every behaviour has started.
    void load();
    SceneObject* find(const std::string& path) const;
    void put(const std::string& who, Vec3 where) const;
    void step(int frames = 1) const;
    // Frames run until `done` holds (0 when it already does).
    int until(const std::function<bool()>& done, int limit = 2000) const;
    const std::vector<std::string>& log() const;
    long count(const std::string& line) const;
    bool messageShown() const;
    std::string message() const;
    bool buttonShown() const;
    bool controlsShown() const;
    // Presses the start button's operation, which shows the HUD and the controls.
    void startLevel() const;
    LevelManager& runner() const;
    AnimationController& playerAnimator() const;
};

// A checkpoint object: a 2 x 2 x 2 trigger box at `position` with a CheckPointSystem of `fields`.
Json checkpoint(const std::string& name, std::vector<float> position, const Json& fields, bool active = false,
                Json children = Json::array());
// A chain parent at the origin holding `links` (the first is made active).
Json chain(const std::string& name, std::vector<Json> links);
// A plain object at `position` with `components`.
Json object(const std::string& name, std::vector<float> position, Json components = Json::array(),
            bool active = true);
// A reference to the object at `path` (or of id `path`).
Json ref(const std::string& path);
// A trigger box with one behaviour.
Json volume(const std::string& name, std::vector<float> position, const Json& behaviour);

// One frame of 1/50 s: exactly one physics step a frame, so frame counts and step counts agree.
inline constexpr float kFrame = 0.02f;

} // namespace paddock::test
