// The camera the level runner switches on when the last objective is done: it circles the player's horse
// around the vertical axis, a fixed number of degrees per frame, and keeps looking at it.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"
#include "platform/core/Math.h"

namespace paddock {

class EventCamera : public Behaviour {
public:
    static constexpr const char* className = "EventCamera";
    static void describe(ClassBuilder<EventCamera>& c);

    Ref<SceneObject> StartPoint;
    Ref<SceneObject> Target;
    Vec3 Offset{0.0f};
    float RotateSpeed = 0;

    void start() override;
    void update() override;
};

} // namespace paddock
