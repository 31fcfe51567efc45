// Shows and hides the sit-in button (bound to buttons or animation events in the scene).
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

class Button;

class ControlsShift : public Behaviour {
public:
    static constexpr const char* className = "ControlsShift";
    static void describe(ClassBuilder<ControlsShift>& c);

    Ref<Button> SitIn;

    void ShowButton();
    void HideButton();
};

} // namespace paddock
