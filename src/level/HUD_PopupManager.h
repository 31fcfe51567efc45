// The level's screen furniture, switched on and off by the level runner, the game manager and the mission:
// HUD canvas, walking and riding controls, clock, one-line message, objective drop-down, description panel
// and start button, cutscene skip button, popup canvas with its popups, and the screen fader in use.
// It sits on the manager object beside GameManager, whose level runner tells it the player's state.
#pragma once

#include "level/PlayerState.h"
#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"
#include "platform/scene/Prefab.h"

#include <string>
#include <vector>

namespace paddock {

class AudioManager;
class Button;
class Canvas;
class Dropdown;
class ScreenFader;
class Text;

class HUD_PopupManager : public Behaviour {
public:
    static constexpr const char* className = "HUD_PopupManager";
    static void describe(ClassBuilder<HUD_PopupManager>& c);

    Ref<SceneObject> controlss;
    Ref<Canvas> HUD;
    Ref<Canvas> VehicleCanvas;
    Ref<Canvas> PlayerControls;
    Ref<SceneObject> Minimap;
    Ref<Text> ScoreText;
    Ref<Text> TimeText;
    Ref<Text> SpecialMessage;
    Ref<Button> PauseButton;
    Ref<Button> SitInCar;
    Ref<Button> GetOutOfCar;
    Ref<Button> ActionButton;
    Ref<Canvas> PopCanvas;
    Ref<SceneObject> PausePopup;
    Ref<SceneObject> LevelUpPopup;
    Ref<SceneObject> LevelFailPopup;
    Ref<SceneObject> RateUsPopup;
    Ref<Button> StartOKButton;
    Ref<Text> LevelDescptionT;
    Ref<SceneObject> LD;
    Prefab faderPrefab;
    Ref<ScreenFader> fader;
    Ref<AudioManager> AM;
    Ref<Dropdown> ObjectiveList;
    std::vector<std::string> ml;
    Ref<Button> CutSceneSkip;

    static inline Ref<HUD_PopupManager> Instance; // the running HUD manager

    void start() override;

    void setObjectiveList(const std::vector<std::string>& l, int Val);
    void onShowHUD();
    void onHideHUD();
    // Shows the message and hides it `time` scaled seconds later.
    void ShowMessage(const std::string& Message, float time);
    // Only replaces the message text.
    void ShowMessage(const std::string& Message);
    void HideMessage();
    void onhideControl();
    void onshowcontrol();

private:
    PlayerState playerState() const;
    void findOrSpawnFader();
};

} // namespace paddock
