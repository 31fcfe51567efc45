// The start zone: when the player's horse enters, the standing rival goes and the running one appears.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

class on_race_start : public Behaviour {
public:
    static constexpr const char* className = "on_race_start";
    static void describe(ClassBuilder<on_race_start>& c);

    Ref<SceneObject> dummy; // the standing rival shown before the start
    Ref<SceneObject> racer; // the running rival, inactive before the start

    void onTriggerEnter(Collider& other) override;
};

} // namespace paddock
