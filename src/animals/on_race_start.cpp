// Starting the race.
#include "animals/on_race_start.h"

#include "level/Names.h"
#include "platform/physics/Collider.h"

namespace paddock {

void on_race_start::describe(ClassBuilder<on_race_start>& c) {
    c.field("dummy", &on_race_start::dummy, "the standing rival");
    c.field("racer", &on_race_start::racer, "the running rival");
}

void on_race_start::onTriggerEnter(Collider& other) {
    // Rivals and other colliders are ignored. A second entry by the horse sets the same two states
    // again.
    if (!other.object().compareTag(tags::Animal)) return;
    // The two rivals are checked separately, so either may be left unset.
    if (dummy) dummy->setActive(false);
    if (racer) racer->setActive(true);
}

} // namespace paddock
