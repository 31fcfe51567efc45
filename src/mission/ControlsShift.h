// Getting in and out of the level's vehicle: shows and hides the sit-in button (bound to buttons, volumes
// or animation events in the scene), and its presses put the player in the vehicle, whose driving controls
// then replace the walking ones; the get-out button's presses put the player back on foot.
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
    Ref<Button> GetOutButton;

    void start() override;
    void ShowButton();
    void HideButton();
    void GetIn();
    void GetOut();
};

} // namespace paddock
