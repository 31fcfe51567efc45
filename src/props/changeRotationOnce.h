// Turns an object towards a target once, at start: a single partial turn of at most 15 radians a second of
// that frame's time, not a full turn.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

class changeRotationOnce : public Behaviour {
public:
    static constexpr const char* className = "changeRotationOnce";
    static void describe(ClassBuilder<changeRotationOnce>& c);

    Ref<SceneObject> myObj;    // the object to turn
    Ref<SceneObject> myTarget; // what to turn to

    void start() override;
};

} // namespace paddock
