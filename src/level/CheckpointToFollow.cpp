// Finding the one checkpoint to follow.
#include "level/CheckpointToFollow.h"

#include "level/Names.h"
#include "platform/scene/World.h"

namespace paddock {

SceneObject* checkpointToFollow(const World& world) {
    const std::vector<SceneObject*> active = world.findAllWithTag(tags::CP);
    return active.size() == 1 ? active.front() : nullptr;
}

} // namespace paddock
