// Finding the one checkpoint to follow.
#include "level/CheckpointToFollow.h"

#include "level/Names.h"
#include "platform/scene/World.h"

namespace paddock {

SceneObject* checkpointToFollow(const World& world) {
    return world.findWithTag(tags::CP);
}

} // namespace paddock
