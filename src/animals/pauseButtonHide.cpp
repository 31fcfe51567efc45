// Hiding three HUD pieces at start.
#include "animals/pauseButtonHide.h"

#include "platform/scene/SceneObject.h"

namespace paddock {

void pauseButtonHide::describe(ClassBuilder<pauseButtonHide>& c) {
    c.field("pauseButton", &pauseButtonHide::pauseButton, "the pause button");
    c.field("joyStick", &pauseButtonHide::joyStick, "the movement joystick");
    c.field("objectiveTaskBar", &pauseButtonHide::objectiveTaskBar, "the objective bar");
}

void pauseButtonHide::start() {
    // The list holds pointers to the three fields, so no reference is copied; a piece left unset
    // in the scene is skipped and the others are still hidden.
    for (const Ref<SceneObject>* piece : {&pauseButton, &joyStick, &objectiveTaskBar})
        if (*piece) (*piece)->setActive(false);
}

} // namespace paddock
