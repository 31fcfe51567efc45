// Checks of the level scene's data for `paddock check-scenes`: the manager objects carry their tags and
// neighbours, the level runners have their required references, the horses define the states the drink
// and eat buttons play, every popup a level shows has a button that leads on, and every level description
// is typed out in full, with time to read it, before its panel hides.
#pragma once

#include <string>
#include <vector>

namespace paddock {

class World;

void checkLevelScene(const World& world, std::vector<std::string>& problems);

} // namespace paddock
