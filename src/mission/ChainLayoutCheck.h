// The scene checks of the mission chain, for `paddock check-scenes`: every chain parent holds only chain
// links and only its first link is active, and a pick-or-place effect has both of its swap objects.
#pragma once

#include <string>
#include <vector>

namespace paddock {

class SceneObject;
class World;

class ChainLayoutCheck {
public:
    // Appends one line per problem, each naming the object's path.
    static void run(const World& world, std::vector<std::string>& problems);
    // A chain link: a checkpoint or one of the simple links that advance the same way.
    static bool isChainLink(const SceneObject& object);
};

} // namespace paddock
