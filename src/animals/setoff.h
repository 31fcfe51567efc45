// A contact trigger: a collider tagged "b" hides the boy, one tagged "g" hides the girl, and one tagged
// "boxx" hides the trigger itself. Every other tag is ignored.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

class setoff : public Behaviour {
public:
    static constexpr const char* className = "setoff";
    static void describe(ClassBuilder<setoff>& c);

    Ref<SceneObject> boy;
    Ref<SceneObject> girl;

    void onTriggerEnter(Collider& other) override;
};

} // namespace paddock
