// A press-to-progress chore: each press of its button adds a twentieth to the progress slider while the
// working animation shows; the press that reaches 1 hides button, slider and animation and gives the
// player the controls back. The button's scene binding calls starttask().
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

class Button;
class Slider;

class levelthingsworking : public Behaviour {
public:
    static constexpr const char* className = "levelthingsworking";
    static void describe(ClassBuilder<levelthingsworking>& c);
    static constexpr float kStep = 0.05f;

    Ref<SceneObject> workinganim;
    Ref<Button> playtask;
    Ref<Slider> slide;
    float currentValue = 0;
    bool a = true;

    void starttask();
};

} // namespace paddock
