// An environment swap: half a second after the player (on foot or in the vehicle) enters its volume, one
// environment is hidden and another shown. Each entry schedules its own swap; a repeat changes nothing.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

#include <string>

namespace paddock {

class changeenv : public Behaviour {
public:
    static constexpr const char* className = "changeenv";
    static void describe(ClassBuilder<changeenv>& c);

    static constexpr float kSwapDelay = 0.5f;

    std::string tagname;   // not read
    Ref<SceneObject> env1; // the environment shown before
    Ref<SceneObject> env2; // the environment shown after

    void onTriggerEnter(Collider& other) override;
    void st();
};

} // namespace paddock
