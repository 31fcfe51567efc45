// Swapping environments behind the player's back.
#include "props/changeenv.h"

#include "level/Names.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"

namespace paddock {

// Waits for a collider tagged as the player or the player's vehicle, then has st() run after a
// delay to exchange the two environments.
void changeenv::describe(ClassBuilder<changeenv>& c) {
    c.field("tagname", &changeenv::tagname, "not read");
    c.field("env1", &changeenv::env1, "the environment shown before");
    c.field("env2", &changeenv::env2, "the environment shown after");
    c.op("st", &changeenv::st, "hide env1, show env2");
}

void changeenv::onTriggerEnter(Collider& other) {
    const SceneObject& who = other.object();
    // The string must match the name given to c.op in describe(); the compiler does not check it.
    if (who.compareTag(tags::Player) || who.compareTag(tags::PlayerVehicle)) invoke("st", kSwapDelay);
}

void changeenv::st() {
    // Each reference is tested on its own, so either may be left unset.
    if (env1) env1->setActive(false);
    if (env2) env2->setActive(true);
}

} // namespace paddock
