// The front end's scene contracts, one line per problem, each naming the object's path.
#include "frontend/FrontendSceneChecks.h"

#include "frontend/lvl.h"
#include "platform/scene/World.h"

namespace paddock {
namespace {

// Walks the world's objects and, for each one carrying a lvl component, tests every entry of its
// lvls list. An unset entry is reported and not followed; a set one is reported if it is active.
// Lines are appended, so problems already in the caller's list stay.
void checkLevelRoots(const SceneObject& o, const lvl& chooser, std::vector<std::string>& problems) {
    for (std::size_t i = 0; i < chooser.lvls.size(); ++i) {
        const std::string entry = o.path() + ": lvl.lvls[" + std::to_string(i) + "] ";
        if (!chooser.lvls[i])
            problems.push_back(entry + "is not set");
        else if (chooser.lvls[i]->activeSelf())
            problems.push_back(entry + chooser.lvls[i]->path() + " must start inactive");
    }
}

} // namespace

void checkFrontendScene(const World& world, std::vector<std::string>& problems) {
    world.forEachObject([&](SceneObject& o) {
        if (const auto* chooser = o.getComponent<lvl>()) checkLevelRoots(o, *chooser, problems);
    });
}

} // namespace paddock
