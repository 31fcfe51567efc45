// Scene loading by name. A load asked for during a frame takes effect at its end, and of several requests
// in one frame only the last is loaded. An asynchronous load reports progress over a few frames and
// replaces the scene once it is done and its activation is allowed.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace paddock {

class World;

// Builds a scene by name into the world (throws on bad scene data).
class SceneSource {
public:
    virtual ~SceneSource() = default;
    virtual void build(const std::string& name, World& world) = 0;
};

struct AsyncSceneLoad {
    std::string scene;
    float progress = 0; // rises to 0.9 while loading, 1 once the scene has taken over
    bool isDone = false;
    bool allowSceneActivation = true;
};

class Scenes {
public:
    static constexpr int kAsyncLoadFrames = 9;

    void setSource(SceneSource* source) { source_ = source; }
    const std::string& activeScene() const { return active_; }

    void load(std::string name);
    std::shared_ptr<AsyncSceneLoad> loadAsync(std::string name);

    // Every scene actually loaded, the first included, in order.
    const std::vector<std::string>& loads() const { return loads_; }
    bool hasPendingLoad() const { return !pending_.empty(); }

    // End of frame: advances asynchronous loads, then replaces the scene if one was asked for.
    void applyPending(World& world);

private:
    SceneSource* source_ = nullptr;
    std::string active_;
    std::string pending_;
    std::vector<std::shared_ptr<AsyncSceneLoad>> async_;
    std::vector<std::string> loads_;
};

} // namespace paddock
