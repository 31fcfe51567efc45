// Checks of the scene data the walkers and the chase rely on.
#include "animals/WalkerSceneChecks.h"

#include "animals/NM_Patrol.h"
#include "animals/collisionchase.h"
#include "animals/lion_health.h"
#include "animals/navmesh.h"
#include "level/GameManager.h"
#include "level/Names.h"
#include "platform/components/PrefabLink.h"
#include "platform/navigation/NavAgent.h"
#include "platform/scene/World.h"

namespace paddock {
namespace {

// Strict: an object is not its own ancestor, which is why activeWith compares with the predator
// separately.
bool isAncestorOf(const SceneObject& a, const SceneObject& b) {
    for (const SceneObject* p = b.parent(); p; p = p->parent())
        if (p == &a) return true;
    return false;
}

// Active whenever `predator` is: every object on its way up is active itself or also holds the predator.
bool activeWith(const SceneObject& candidate, const SceneObject& predator) {
    // Climbs from the candidate to its root. An inactive object is excused when it is the predator
    // or holds it, because the predator can't be active either while that one is off. A marker
    // beside a lion in a switched-off group passes; one in a different switched-off group fails.
    for (const SceneObject* o = &candidate; o; o = o->parent())
        if (!o->activeSelf() && !isAncestorOf(*o, predator) && o != &predator) return false;
    return true;
}

void checkPredator(const World& world, const SceneObject& o, const lion_health& lion,
                   std::vector<std::string>& problems) {
    // Doesn't end the check, so a predator can be reported for its locations and its marker
    // together.
    if (lion.Respawn_location.empty())
        problems.push_back(o.path() + ": lion_health needs at least one entry in Respawn_location");
    bool found = false;
    world.forEachObject([&](SceneObject& candidate) {
        // `found` makes the first fitting object the one examined; the walk goes on, but later
        // candidates are ignored even if their link is broken.
        if (found || !candidate.compareTag(tags::res_prefab) || !activeWith(candidate, o)) return;
        found = true;
        const auto* link = candidate.getComponent<PrefabLink>();
        // The path reported is the marker's, not the predator's, so two predators that share a
        // marker with a bad link give the same line twice.
        if (!link || !link->source)
            problems.push_back(
                candidate.path() +
                ": the res_prefab object needs a PrefabLink naming the replacement's template");
    });
    if (!found)
        problems.push_back(o.path() + ": lion_health needs an active object tagged res_prefab beside it");
}

} // namespace

// One walk covers all the pieces, but each lion_health starts a further walk of the whole world
// through checkPredator.
void WalkerSceneChecks::run(const World& world, std::vector<std::string>& problems) {
    world.forEachObject([&](SceneObject& o) {
        const bool walker = o.getComponent<navmesh>() || o.getComponent<NM_Patrol>();
        if (walker && !o.getComponent<NavAgent>())
            problems.push_back(o.path() + ": a walker (navmesh or NM_Patrol) needs a NavAgent on its object");
        if (const auto* p = o.getComponent<NM_Patrol>(); p && p->points.empty())
            problems.push_back(o.path() + ": NM_Patrol needs at least one patrol point in points");
        if (const auto* lion = o.getComponent<lion_health>()) checkPredator(world, o, *lion, problems);
        // The empty reference is tested first, so the GameManager is looked for only on an object
        // that is set; both cases give the same message.
        if (const auto* counter = o.getComponent<collisionchase>();
            counter && (!counter->levelupp || !counter->levelupp->getComponent<GameManager>()))
            problems.push_back(o.path() + ": collisionchase.levelupp must carry a GameManager");
    });
}

} // namespace paddock
