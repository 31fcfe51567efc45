// The turn-towards rule once.
#include "props/changeRotationOnce.h"

#include "platform/Engine.h"
#include "props/TurnTowards.h"

namespace paddock {

// Applies the shared turn rule a single time, from start(), and does nothing unless both
// references are set.
void changeRotationOnce::describe(ClassBuilder<changeRotationOnce>& c) {
    c.field("myObj", &changeRotationOnce::myObj, "the object to turn");
    c.field("myTarget", &changeRotationOnce::myTarget, "what to turn to");
}

void changeRotationOnce::start() {
    // The step covers this one frame only: 0.02 s allows at most 0.3 radians.
    if (myObj && myTarget) turnTowards(*myObj, *myTarget, engine().time().deltaTime());
}

} // namespace paddock
