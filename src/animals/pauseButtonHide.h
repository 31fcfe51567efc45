// Switches off the pause button, the movement joystick and the objective bar when it starts; nothing
// here shows them again.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

class pauseButtonHide : public Behaviour {
public:
    static constexpr const char* className = "pauseButtonHide";
    static void describe(ClassBuilder<pauseButtonHide>& c);

    Ref<SceneObject> pauseButton;
    Ref<SceneObject> joyStick;
    Ref<SceneObject> objectiveTaskBar;

    void start() override;
};

} // namespace paddock
