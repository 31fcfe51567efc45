// Checks of the horse-care, follower, race and chores pieces for `paddock check-scenes`: the scene data
// each of them relies on, one line per problem naming the object's path.
#pragma once

#include <string>
#include <vector>

namespace paddock {

class World;

void checkAnimalsScene(const World& world, std::vector<std::string>& problems);

} // namespace paddock
