// Checks of the front end's scene data for `paddock check-scenes`: the level chooser names every level root
// and each root starts inactive.
#pragma once

#include <string>
#include <vector>

namespace paddock {

class World;

void checkFrontendScene(const World& world, std::vector<std::string>& problems);

} // namespace paddock
