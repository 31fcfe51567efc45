// The classes of the front end and mini-games.
#include "frontend/registerFrontend.h"

#include "frontend/FrontendSceneChecks.h"
#include "frontend/LoadingBarScript.h"
#include "frontend/inapp_script.h"
#include "frontend/levelmanager.h"
#include "frontend/lvl.h"
#include "frontend/menu.h"
#include "frontend/share.h"
#include "platform/behaviour/ClassRegistry.h"

namespace paddock {

void registerFrontendClasses(ClassRegistry& registry) {
    registry.add<levelmanager>();
    registry.add<lvl>();
    registry.add<menu>();
    registry.add<share>();
    registry.add<inapp_script>();
    registry.add<LoadingBarScript>();
    SceneChecks::addAcrossScenes(checkFrontendScene);
}

} // namespace paddock
