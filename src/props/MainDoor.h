// The house's main door: shows the designer's state while something is in its volume and closes 3 seconds
// after anything leaves. Every leave starts its own close; none is called off by a later entry.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

class AnimationController;

class MainDoor : public Behaviour {
public:
    static constexpr const char* className = "MainDoor";
    static void describe(ClassBuilder<MainDoor>& c);

    static constexpr float kCloseDelay = 3.0f;

    Ref<AnimationController> MainDoorAnim; // runtime: on the door's object or its nearest ancestor with one
    int value = 0;                         // the door state shown while something is inside

    void start() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    Sequence Close();
};

} // namespace paddock
