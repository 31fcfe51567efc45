// Scene replacement at the end of a frame.
#include "platform/services/Scenes.h"

#include "platform/scene/World.h"

#include <algorithm>
#include <utility>

namespace paddock {

void Scenes::load(std::string name) {
    pending_ = std::move(name);
}

std::shared_ptr<AsyncSceneLoad> Scenes::loadAsync(std::string name) {
    auto op = std::make_shared<AsyncSceneLoad>();
    op->scene = std::move(name);
    async_.push_back(op);
    return op;
}

void Scenes::applyPending(World& world) {
    for (auto& op : async_) {
        op->progress = std::min(0.9f, op->progress + 0.9f / kAsyncLoadFrames);
        if (op->progress >= 0.9f && op->allowSceneActivation) {
            pending_ = op->scene;
            op->progress = 1.0f;
            op->isDone = true;
        }
    }
    std::erase_if(async_, [](const auto& op) { return op->isDone; });
    if (pending_.empty()) return;
    const std::string name = std::exchange(pending_, {});
    // Loads still in flight belonged to the scene that is going away.
    async_.clear();
    world.clearScene();
    active_ = name;
    loads_.push_back(name);
    if (source_) source_->build(name, world);
}

} // namespace paddock
