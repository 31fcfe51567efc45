// Checks of the front-end screens' data for `paddock check-scenes`: the level chooser names every level
// root, each starting inactive; the level selection has one button for each level root of the level
// scene, each with a child to hide and bound to its own level number; the stable's horses mirror the
// level scene's player horses in order and name; the menu and loading screen have what their
// behaviours need.
#pragma once

#include "platform/data/SceneChecks.h"

namespace paddock {

void checkLevelChooser(const World& world, std::vector<std::string>& problems);
void checkFrontendScene(const World& world, const SceneLookup& scenes, std::vector<std::string>& problems);

} // namespace paddock
