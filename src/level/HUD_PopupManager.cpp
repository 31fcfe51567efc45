// Switching the HUD, controls, message and popups on and off, and finding the screen fader.
#include "level/HUD_PopupManager.h"

#include "level/AudioManager.h"
#include "level/GameManager.h"
#include "level/LevelManager.h"
#include "platform/Engine.h"
#include "platform/components/ScreenFader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Text.h"

namespace paddock {
namespace {

// Canvases are switched by enabling the component, texts and buttons by activating the object that
// holds them, through helpers that skip unset references. Which controls appear depends on
// playerState, read at each call through the GameManager on the same object, so a change of state
// takes effect the next time controls are shown. Start hides the HUD and fades the screen in use;
// the HUD returns when something calls onShowHUD, as the game manager's start button does.
void setCanvas(const Ref<Canvas>& canvas, bool on) {
    if (canvas) canvas->setEnabled(on);
}

// Accepts any component type and switches its whole object, so children go on and off with it.
template <class T>
void setObjectActive(const Ref<T>& component, bool on) {
    if (component) component->object().setActive(on);
}

} // namespace

void HUD_PopupManager::describe(ClassBuilder<HUD_PopupManager>& c) {
    c.field("controlss", &HUD_PopupManager::controlss, "a controls object; unused");
    c.field("HUD", &HUD_PopupManager::HUD, "the HUD canvas");
    c.field("VehicleCanvas", &HUD_PopupManager::VehicleCanvas, "on-screen controls while riding");
    c.field("PlayerControls", &HUD_PopupManager::PlayerControls, "on-screen controls on foot");
    c.field("Minimap", &HUD_PopupManager::Minimap, "the object carrying the minimap display");
    c.field("ScoreText", &HUD_PopupManager::ScoreText, "unused");
    c.field("TimeText", &HUD_PopupManager::TimeText, "the countdown; its parent is the clock");
    c.field("SpecialMessage", &HUD_PopupManager::SpecialMessage, "the one-line message");
    c.field("PauseButton", &HUD_PopupManager::PauseButton, "the pause button");
    c.field("SitInCar", &HUD_PopupManager::SitInCar, "unused");
    c.field("GetOutOfCar", &HUD_PopupManager::GetOutOfCar, "unused");
    c.field("ActionButton", &HUD_PopupManager::ActionButton, "the action button checkpoints offer");
    c.field("PopCanvas", &HUD_PopupManager::PopCanvas, "the popup canvas");
    c.field("PausePopup", &HUD_PopupManager::PausePopup, "the pause popup");
    c.field("LevelUpPopup", &HUD_PopupManager::LevelUpPopup, "the level-complete popup");
    c.field("LevelFailPopup", &HUD_PopupManager::LevelFailPopup, "the level-failed popup");
    c.field("RateUsPopup", &HUD_PopupManager::RateUsPopup, "unused");
    c.field("StartOKButton", &HUD_PopupManager::StartOKButton, "the start button under the description");
    c.field("LevelDescptionT", &HUD_PopupManager::LevelDescptionT, "the level description text");
    c.field("LD", &HUD_PopupManager::LD, "the level description panel");
    c.field("faderPrefab", &HUD_PopupManager::faderPrefab, "the fader spawned when the scene has none");
    c.runtime("fader", &HUD_PopupManager::fader, "the screen fader in use");
    c.field("AM", &HUD_PopupManager::AM, "unused");
    c.field("ObjectiveList", &HUD_PopupManager::ObjectiveList, "the objective drop-down");
    c.field("ml", &HUD_PopupManager::ml, "unused");
    c.field("CutSceneSkip", &HUD_PopupManager::CutSceneSkip, "the cutscene skip button");
    c.op("onShowHUD", &HUD_PopupManager::onShowHUD, "show the HUD and the controls of the player's state");
    c.op("onHideHUD", &HUD_PopupManager::onHideHUD, "hide the HUD and the walking controls");
    // ShowMessage is overloaded, so the cast is needed to select the version that takes only text.
    c.op("ShowMessage",
         static_cast<void (HUD_PopupManager::*)(const std::string&)>(&HUD_PopupManager::ShowMessage),
         "replace the message text");
    c.op("HideMessage", &HUD_PopupManager::HideMessage, "hide the message");
    c.op("onhideControl", &HUD_PopupManager::onhideControl, "hide the pause button and the controls");
    c.op("onshowcontrol", &HUD_PopupManager::onshowcontrol, "show the controls of the player's state");
}

void HUD_PopupManager::start() {
    Instance = this;
    onHideHUD();
    // Has to run before the fade below, since it is what sets the fader reference.
    findOrSpawnFader();
    if (fader) fader->fadeOut(1.0f);
}

void HUD_PopupManager::findOrSpawnFader() {
    // A fader kept from an earlier scene, or placed in this one, is used; otherwise one is spawned.
    ScreenFader* found = nullptr;
    world().forEachObject([&found](SceneObject& o) {
        // The walk goes on after a match, so this test keeps the first fader found and makes the
        // remaining visits cheap.
        if (found) return;
        // A fader counts only if it is squared, its object is active along with its parents, and
        // no removal is pending; one about to be removed would soon leave the HUD without a fader.
        for (ScreenFader* f : o.getComponents<ScreenFader>())
            if (f->squared && o.activeInHierarchy() && !o.removalPending()) {
                found = f;
                return;
            }
    });
    if (!found && faderPrefab) {
        // Spawned at the origin with no rotation. The ScreenFader must sit on the copy's own
        // object, because children are not searched; if it is not there, the result stays null and
        // start skips the fade.
        if (SceneObject* copy = world().spawn(faderPrefab, Vec3(0.0f), Quat(1, 0, 0, 0)))
            found = copy->getComponent<ScreenFader>();
    }
    fader = found;
}

// Falls back to onFoot when there is no GameManager beside this one or its level runner is not set
// yet, so the walking controls are the default.
PlayerState HUD_PopupManager::playerState() const {
    const auto* gm = object().getComponent<GameManager>();
    if (gm && gm->levelManager) return gm->levelManager->PlayerCurrentState;
    return PlayerState::onFoot;
}

void HUD_PopupManager::setObjectiveList(const std::vector<std::string>& l, int Val) {
    if (!ObjectiveList) return;
    // Cleared first, since adding to the old options would make the list grow with each call.
    ObjectiveList->clearOptions();
    ObjectiveList->addOptions(l);
    // Set after the options are in place, so the selection refers to the new list.
    ObjectiveList->value = Val;
}

// One call enables one of the two control canvases, chosen by the player's state at that moment.
void HUD_PopupManager::onShowHUD() {
    setCanvas(HUD, true);
    if (playerState() == PlayerState::onFoot)
        setCanvas(PlayerControls, true);
    else
        setCanvas(VehicleCanvas, true);
}

void HUD_PopupManager::onHideHUD() {
    setCanvas(HUD, false);
    setCanvas(PlayerControls, false);
}

void HUD_PopupManager::ShowMessage(const std::string& Message, float time) {
    if (!SpecialMessage) return;
    // The text is replaced before the object is activated, so the old message does not show again.
    SpecialMessage->text = Message;
    SpecialMessage->object().setActive(true);
    // Each message schedules its own hide; an earlier one still runs at its time, even over a newer message.
    invoke("HideMessage", time);
}

// Neither shows the message nor schedules a hide: a hidden message stays hidden with its new text,
// and a hide already scheduled still runs.
void HUD_PopupManager::ShowMessage(const std::string& Message) {
    if (SpecialMessage) SpecialMessage->text = Message;
}

// The timed ShowMessage schedules this by its name as a string, so a rename must cover that string
// as well as the entry in describe.
void HUD_PopupManager::HideMessage() {
    setObjectActive(SpecialMessage, false);
}

// Both control canvases go off whatever the player's state, while the HUD canvas itself is left as
// it was.
void HUD_PopupManager::onhideControl() {
    setObjectActive(PauseButton, false);
    setCanvas(PlayerControls, false);
    setCanvas(VehicleCanvas, false);
    engine().input().setTouchesAsMouse(true);
}

void HUD_PopupManager::onshowcontrol() {
    if (playerState() == PlayerState::onFoot) {
        setObjectActive(PauseButton, true);
        setCanvas(PlayerControls, true);
        engine().input().setTouchesAsMouse(true);
        // Enabling the canvas is not enough if its object is inactive, so the object is activated
        // too.
        setObjectActive(PlayerControls, true);
    } else {
        setCanvas(VehicleCanvas, true);
    }
}

} // namespace paddock
