// A scene check for `paddock check-scenes`: the animation states and bool parameters that checkpoints play
// on the player must exist in the player's animation controller, the one the level runner of the
// checkpoint's level names (the runner under the same top-level object, or the scene's only runner); a
// runner whose checkpoints play animations must name the player's animation controller.
#pragma once

#include <string>
#include <vector>

namespace paddock {

class World;

class CheckpointAnimationCheck {
public:
    // Appends one line per problem, each naming the checkpoint's path.
    static void run(const World& world, std::vector<std::string>& problems);
};

} // namespace paddock
