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

    Ref<SceneObject> controlss;      // unused
    Ref<Canvas> HUD;                 // the HUD canvas
    Ref<Canvas> VehicleCanvas;       // on-screen controls while riding
    Ref<Canvas> PlayerControls;      // on-screen controls on foot
    Ref<SceneObject> Minimap;        // carries the minimap display
    Ref<Text> ScoreText;             // unused (the game manager shows the coins)
    Ref<Text> TimeText;              // the countdown; its parent object is the clock
    Ref<Text> SpecialMessage;        // the one-line message, its object shown only while a message is up
    Ref<Button> PauseButton;         // the pause button
    Ref<Button> SitInCar;            // unused
    Ref<Button> GetOutOfCar;         // unused
    Ref<Button> ActionButton;        // offered by checkpoints
    Ref<Canvas> PopCanvas;           // enabled while a popup or the description panel shows
    Ref<SceneObject> PausePopup;     // the pause popup
    Ref<SceneObject> LevelUpPopup;   // the level-complete popup
    Ref<SceneObject> LevelFailPopup; // the level-failed popup
    Ref<SceneObject> RateUsPopup;    // unused
    Ref<Button> StartOKButton;       // the start button under the level description
    Ref<Text> LevelDescptionT;       // the level description text
    Ref<SceneObject> LD;             // the level description panel
    Prefab faderPrefab;              // spawned when the scene holds no squared fader
    Ref<ScreenFader> fader;          // runtime: the fader in use
    Ref<AudioManager> AM;            // unused
    Ref<Dropdown> ObjectiveList;     // the objective descriptions, showing the current one
    std::vector<std::string> ml;     // unused
    Ref<Button> CutSceneSkip;        // the level-start cutscene's skip button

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
