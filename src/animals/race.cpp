// The rival's run.
#include "animals/race.h"

#include "level/Names.h"
#include "platform/Engine.h"

namespace paddock {

// Looks the marker up afresh on each update and keeps nothing between frames, so switching markers
// redirects the run at the next update.
void race::describe(ClassBuilder<race>& c) {
    c.field("MoveSpeed", &race::MoveSpeed, "running speed, units per second");
}

void race::update() {
    const SceneObject* marker = world().findWithTag(tags::checkpoint);
    if (!marker) return;
    // At MoveSpeed 5, a 0.02-second frame allows a step of 0.1 units.
    object().setPosition(
        moveTowards(object().position(), marker->position(), MoveSpeed * engine().time().deltaTime()));
}

} // namespace paddock
