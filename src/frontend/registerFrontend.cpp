// The classes of the front end and mini-games.
#include "frontend/registerFrontend.h"

#include "frontend/FrontendSceneChecks.h"
#include "frontend/levelmanager.h"
#include "frontend/lvl.h"
#include "platform/behaviour/ClassRegistry.h"
#include "platform/data/SceneChecks.h"

namespace paddock {

void registerFrontendClasses(ClassRegistry& registry) {
    registry.add<levelmanager>();
    registry.add<lvl>();
    SceneChecks::add(checkFrontendScene);
}

} // namespace paddock
