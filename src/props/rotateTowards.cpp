// The turn-towards rule every frame.
#include "props/rotateTowards.h"

#include "platform/Engine.h"
#include "props/TurnTowards.h"

namespace paddock {

// Steps its object towards targetPos on each update() through the shared turnTowards, and leaves
// it alone while no target is set.
void rotateTowards::describe(ClassBuilder<rotateTowards>& c) {
    c.field("targetPos", &rotateTowards::targetPos, "what to turn to");
}

void rotateTowards::update() {
    if (targetPos) turnTowards(object(), *targetPos, engine().time().deltaTime());
}

} // namespace paddock
