// Turns its object towards a target every frame, at most 15 radians a second.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

class rotateTowards : public Behaviour {
public:
    static constexpr const char* className = "rotateTowards";
    static void describe(ClassBuilder<rotateTowards>& c);

    Ref<SceneObject> targetPos; // what to turn to

    void update() override;
};

} // namespace paddock
