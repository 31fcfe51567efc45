// The scene checks of the walkers and the chase, for `paddock check-scenes`: every walker has an agent
// and a patrol at least one point; a predator has a respawn location and an active "res_prefab" object
// standing for its replacement; a fugitive counter's levelupp carries a GameManager.
#pragma once

#include <string>
#include <vector>

namespace paddock {

class World;

class WalkerSceneChecks {
public:
    // Appends one line per problem, each naming the object's path.
    static void run(const World& world, std::vector<std::string>& problems);
};

} // namespace paddock
