// The sit-in button toggle and the switch between walking and driving.
#include "mission/ControlsShift.h"

#include "level/HUD_PopupManager.h"
#include "level/LevelManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

namespace paddock {

// Button presses and scene bindings both end in the same four operations, which describe registers
// by name. GetIn and GetOut work on the running level and its HUD: they set the player state, then
// hide and show the controls again.
void ControlsShift::describe(ClassBuilder<ControlsShift>& c) {
    c.field("SitIn", &ControlsShift::SitIn, "the sit-in button; a press puts the player in the vehicle");
    c.field("GetOutButton", &ControlsShift::GetOutButton,
            "the get-out button; a press puts the player back on foot");
    c.op("ShowButton", &ControlsShift::ShowButton, "show the sit-in button");
    c.op("HideButton", &ControlsShift::HideButton, "hide the sit-in button");
    c.op("GetIn", &ControlsShift::GetIn, "into the vehicle: driving controls instead of walking ones");
    c.op("GetOut", &ControlsShift::GetOut, "out of the vehicle: walking controls again");
}

void ControlsShift::start() {
    // The listeners hold a Ref and test it on each press, so a press does nothing once that Ref is
    // empty.
    const Ref<ControlsShift> self(this);
    if (SitIn)
        SitIn->addListener([self] {
            if (self) self->GetIn();
        });
    if (GetOutButton)
        GetOutButton->addListener([self] {
            if (self) self->GetOut();
        });
}

void ControlsShift::ShowButton() {
    if (SitIn) SitIn->object().setActive(true);
}

void ControlsShift::HideButton() {
    if (SitIn) SitIn->object().setActive(false);
}

void ControlsShift::GetIn() {
    LevelManager* level = LevelManager::Instance.get();
    HUD_PopupManager* hud = level ? level->hudPopupManager.get() : nullptr;
    // Leaving before the first change means a level without a HUD manager keeps its player state
    // too.
    if (!hud) return;
    // The state is set ahead of the HUD calls, so both onhideControl and onshowcontrol run with
    // the new state already in place.
    level->SetPlayerState(PlayerState::onRide);
    HideButton();
    hud->onhideControl();
    if (hud->VehicleCanvas) hud->VehicleCanvas->object().setActive(true);
    hud->onshowcontrol();
    if (hud->PauseButton) hud->PauseButton->object().setActive(true);
}

void ControlsShift::GetOut() {
    LevelManager* level = LevelManager::Instance.get();
    HUD_PopupManager* hud = level ? level->hudPopupManager.get() : nullptr;
    if (!hud) return;
    level->SetPlayerState(PlayerState::onFoot);
    hud->onhideControl();
    hud->onshowcontrol();
}

} // namespace paddock
