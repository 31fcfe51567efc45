// Predator hits and the death step.
#include "animals/lion_health.h"

#include "level/Names.h"
#include "platform/Engine.h"
#include "platform/components/PrefabLink.h"
#include "platform/physics/Collider.h"
#include "platform/scene/World.h"

namespace paddock {

void lion_health::describe(ClassBuilder<lion_health>& c) {
    c.field("health", &lion_health::health, "hit points; two hits of 50 kill");
    c.field("Deathbody", &lion_health::Deathbody, "template of the dead body left behind");
    c.field("cube_on", &lion_health::cube_on, "its box collider is enabled when the predator dies");
    c.field("Respawn_location", &lion_health::Respawn_location, "candidate places of the replacement");
    c.runtime("Prefab", &lion_health::Prefab,
              "the replacement's template: the active object tagged res_prefab");
}

// The template is looked up once, here; if none is found, the predator still dies but no
// replacement appears.
void lion_health::start() {
    Prefab = world().findWithTag(tags::res_prefab);
}

// Only lowers the number; death is left to update(), so several hits in one physics step still
// lead to one death. From 100, the second hit gives 0.
void lion_health::onTriggerEnter(Collider& other) {
    if (other.object().compareTag(tags::attacktrigger)) health -= kHit;
}

void lion_health::update() {
    // A removed object stays until the end of the frame, and the pending test keeps die() from
    // running on it again.
    if (health <= 0 && !object().removalPending()) die();
}

void lion_health::die() {
    World& w = world();
    Random& random = engine().random();
    const int count = static_cast<int>(Respawn_location.size());
    const int i = random.range(0, count);
    const int j = random.range(0, count);
    // The count is tested first, so an empty list is never indexed. Both drawn places must be set,
    // as one gives the position and the other the rotation.
    if (count > 0 && Prefab && Respawn_location[static_cast<std::size_t>(i)] &&
        Respawn_location[static_cast<std::size_t>(j)])
        if (const auto* link = Prefab->getComponent<PrefabLink>(); link && link->source)
            w.spawn(link->source, Respawn_location[static_cast<std::size_t>(i)]->position(),
                    Respawn_location[static_cast<std::size_t>(j)]->rotation());
    // Removal is deferred, so the predator's position and rotation can still be read for the body
    // on the next line.
    w.remove(object());
    if (Deathbody) w.spawn(Deathbody, object().position(), object().rotation());
    if (cube_on)
        if (auto* box = cube_on->getComponent<BoxCollider>()) box->setEnabled(true);
}

} // namespace paddock
