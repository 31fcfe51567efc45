// The level runner: loads the level's objectives in order, fills the objective drop-down, puts the player
// in the start state, plays the optional level-start cutscene, types out the level description, runs the
// countdown of the current objective on time-trial levels, accepts objective reports by name (only the
// current one) and hands success and failure to GameManager. Each level root carries its own runner.
#pragma once

#include "level/PlayerState.h"
#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"
#include "platform/core/ExactCount.h"

#include <string>
#include <vector>

namespace paddock {

class AnimationController;
class AudioManager;
class CutSceneManager;
class DialogueManager;
class GameManager;
class HUD_PopupManager;
class ObjectiveManager;

class LevelManager : public Behaviour {
public:
    static constexpr const char* className = "LevelManager";
    static void describe(ClassBuilder<LevelManager>& c);

    Ref<SceneObject> Horse_camera;             // unused
    std::string LevelName;                     // runtime: the active scene's name; retry reloads it
    int LevelNumber = 0;                       // runtime: "key" at start
    std::string LevelDescription;              // typed out in the description panel
    Ref<GameManager> gameManager;              // the level's game manager
    Ref<ObjectiveManager> objectiveManager;    // the level's objective list
    Ref<HUD_PopupManager> hudPopupManager;     // the level's HUD and popups
    Ref<CutSceneManager> cutsceneManager;      // kept for scene wiring
    Ref<DialogueManager> dialogueManager;      // kept for scene wiring
    Ref<::paddock::AudioManager> AudioManager; // sound effects
    Ref<SceneObject> Player;                   // unused here
    Ref<SceneObject> Playervehicle;            // moved at start when starting on a ride
    Ref<SceneObject> MotorBody;                // a body the player's motor drives instead, if set
    PlayerState PlayerStartState = PlayerState::onFoot;
    PlayerState PlayerCurrentState = PlayerState::onFoot; // runtime
    bool MovePlayerToTransform = false;                   // put the vehicle on PlayerInitialPosition at start
    Ref<SceneObject> PlayerInitialPosition;               // where the vehicle starts
    Ref<AnimationController> PlayerAnimator;              // checkpoints play their actions on it
    Ref<SceneObject> PlayerCamera;                        // the player's camera rig, handed to the minimap
    Ref<SceneObject> EventCamera;                         // switched on when the last objective is done
    Ref<SceneObject> LevelStartCutsceneCamera;            // carries a LevelStartCutscene
    std::vector<Ref<SceneObject>> MotionCapturingCamera;  // unused
    float LevelStartCutSceneTime = 0;         // seconds the cutscene runs before it ends by itself
    bool UseLevelStartCutscene = false;       // play the cutscene before the description
    bool UseTimer = false;                    // runtime: the countdown is running
    bool isTimeTrial = true;                  // each objective has a countdown
    int minute = 0;                           // runtime: minutes part of the countdown
    int Seconds = 0;                          // runtime: seconds part of the countdown
    int ObjectiveCount = 0;                   // runtime: objectives in the list
    int CurrentObjectiveCount = -1;           // runtime: index of the next objective to load
    int ObjectiveCompleted = 0;               // runtime: objectives done
    float ObjectiveTimer = 0;                 // runtime: seconds left for the current objective
    std::string ObjectiveName;                // runtime: the objective the level waits for
    std::vector<std::string> AllDescriptions; // runtime: every objective description
    std::vector<std::string> des;             // runtime: the descriptions handed to the drop-down
    SequenceHandle crtn;                      // runtime: the running level-start cutscene
    static inline Ref<LevelManager> Instance; // the running level runner
    std::string currentText;                  // runtime: the part of the description shown so far

    void start() override;
    void update() override;

    void TaskCompleted(const std::string& TaskName);
    void Failed();
    void TaskFailed(int FailedTaskNumber);
    void SetPlayerState(PlayerState ps);
    void SetPlayerState(int ps); // for button bindings: 0 on foot, 1 riding
    PlayerState getPlayerState() const { return PlayerCurrentState; }
    int getLevelNumber() const { return LevelNumber; }
    void ResumeCheckPoint() {}
    void EndCutscene();

    // The timed parts of the level start.
    Sequence StartLevel();
    Sequence ShowText();
    Sequence StartCutscene(float time);

    // The description panel's timing, in milliseconds: it shows for kPanelMs, typing starts kTypingDelayMs
    // after it opens and adds one character every kCharacterMs.
    static constexpr int kPanelMs = 6000;
    static constexpr int kTypingDelayMs = 1500;
    static constexpr int kCharacterMs = 50;
    // The most characters typed out in full before the panel hides.
    static constexpr int kDescriptionFits = (kPanelMs - kTypingDelayMs - 1) / kCharacterMs;
    // Characters of a UTF-8 text, as the typewriter counts them.
    static int characterCount(const std::string& text);

    // The clock as the countdown shows it, " 01 : 35" for 95 seconds.
    static std::string countdownText(int minutes, int seconds);

private:
    // The level is won or lost: objective reports and failures change nothing any more.
    bool decided() const;
    void loadObjective();
    void splitCountdown();
    void playSound(const std::string paddock::AudioManager::*clip);
    void fadeIn(float seconds);
    void fadeOut(float seconds);

    bool cutscenePlaying_ = false; // between the start of the cutscene and its end
    ExactCount objectiveClock_;    // counts ObjectiveTimer down without float drift
};

} // namespace paddock
