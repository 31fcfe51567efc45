// The need buttons' watcher, on the horse's collider that touches trigger volumes: the drink button shows
// on every physics step the horse spends in a "water" volume and the eat button in a "meat" volume; leaving
// the volume hides its button. A button hidden by other code comes back on the next step.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

class action_btn : public Behaviour {
public:
    static constexpr const char* className = "action_btn";
    static void describe(ClassBuilder<action_btn>& c);

    Ref<SceneObject> water_btn; // the drink button
    Ref<SceneObject> eat_btn;   // the eat button

    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

} // namespace paddock
