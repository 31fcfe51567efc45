// The walkers, the wagon puller and the chase, with their scene checks.
#include "animals/registerWalkers.h"

#include "animals/HorseKick.h"
#include "animals/NM_MoveToDes.h"
#include "animals/NM_Patrol.h"
#include "animals/PullWagons.h"
#include "animals/WalkerSceneChecks.h"
#include "animals/collisionchase.h"
#include "animals/lion_health.h"
#include "animals/navmesh.h"
#include "animals/patrol.h"
#include "animals/setoff.h"
#include "animals/startNavmesh.h"
#include "platform/behaviour/ClassRegistry.h"
#include "platform/data/SceneChecks.h"

namespace paddock {

void registerWalkerClasses(ClassRegistry& registry) {
    registry.add<navmesh>();
    registry.add<startNavmesh>();
    registry.add<NM_Patrol>();
    registry.add<patrol>();
    registry.add<PullWagons>();
    registry.add<NM_MoveToDes>();
    registry.add<lion_health>();
    registry.add<collisionchase>();
    registry.add<setoff>();
    registry.add<HorseKick>();

    // Program-wide hooks, once however many registries are filled.
    static const bool hooked = [] {
        SceneChecks::add(&WalkerSceneChecks::run);
        return true;
    }();
    (void)hooked;
}

} // namespace paddock
