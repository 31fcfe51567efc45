// The registry of every class scene files may name: the platform's components and the game's behaviours,
// one registration function per game folder; and the scene checks that need every folder's classes.
#include "game/registerGame.h"

#include "animals/registerAnimals.h"
#include "animals/registerWalkers.h"
#include "frontend/registerFrontend.h"
#include "game/SeenObjectsCheck.h"
#include "level/registerLevel.h"
#include "mission/registerMission.h"
#include "platform/behaviour/ClassRegistry.h"
#include "platform/data/SceneChecks.h"
#include "platform/registerPlatform.h"
#include "props/registerProps.h"
#include "sample/SampleBehaviours.h"

namespace paddock {

const ClassRegistry& gameClasses() {
    static const ClassRegistry registry = [] {
        ClassRegistry r;
        registerPlatformComponents(r);
        registerLevelClasses(r);
        registerMissionClasses(r);
        registerAnimalsClasses(r);
        registerWalkerClasses(r);
        registerFrontendClasses(r);
        registerProps(r);
        registerSampleClasses(r);
        SceneChecks::add(&checkSeenObjectsDrawn);
        return r;
    }();
    return registry;
}

} // namespace paddock
