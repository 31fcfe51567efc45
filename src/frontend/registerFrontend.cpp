// The classes of the front end and mini-games, with the mini-games' scene checks.
#include "frontend/registerFrontend.h"

#include "frontend/FrontendSceneChecks.h"
#include "frontend/LoadingBarScript.h"
#include "frontend/Lvl7scr.h"
#include "frontend/MapSelection.h"
#include "frontend/MiniGameChecks.h"
#include "frontend/forcePT.h"
#include "frontend/inapp_script.h"
#include "frontend/levelmanager.h"
#include "frontend/lvl.h"
#include "frontend/menu.h"
#include "frontend/progressexample.h"
#include "frontend/shapesQuiz.h"
#include "frontend/share.h"
#include "platform/behaviour/ClassRegistry.h"
#include "platform/data/SceneChecks.h"

namespace paddock {

// Makes the front end's behaviours known to the class registry and adds the scene checks that go
// with them. A new behaviour of this group needs its own add line here, next to its include.
void registerFrontendClasses(ClassRegistry& registry) {
    registry.add<levelmanager>();
    registry.add<lvl>();
    registry.add<menu>();
    registry.add<share>();
    registry.add<inapp_script>();
    registry.add<LoadingBarScript>();
    registry.add<shapesQuiz>();
    registry.add<Lvl7scr>();
    registry.add<forcePT>();
    registry.add<progressexample>();
    registry.add<MapSelection>();
    // The checks go to SceneChecks through static calls, not to the registry passed in;
    // checkFrontendScene alone is added with addAcrossScenes.
    SceneChecks::add(checkLevelChooser);
    SceneChecks::addAcrossScenes(checkFrontendScene);
    SceneChecks::add(&MiniGameChecks::run);
}

} // namespace paddock
