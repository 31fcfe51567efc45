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

    Ref<SceneObject> Horse_camera;
    std::string LevelName;
    int LevelNumber = 0;
    std::string LevelDescription;
    Ref<GameManager> gameManager;
    Ref<ObjectiveManager> objectiveManager;
    Ref<HUD_PopupManager> hudPopupManager;
    Ref<CutSceneManager> cutsceneManager;
    Ref<DialogueManager> dialogueManager;
    Ref<::paddock::AudioManager> AudioManager;
    Ref<SceneObject> Player;
    Ref<SceneObject> Playervehicle;
    Ref<SceneObject> MotorBody;
    PlayerState PlayerStartState = PlayerState::onFoot;
    PlayerState PlayerCurrentState = PlayerState::onFoot;
    bool MovePlayerToTransform = false;
    Ref<SceneObject> PlayerInitialPosition;
    Ref<AnimationController> PlayerAnimator;
    Ref<SceneObject> PlayerCamera;
    Ref<SceneObject> EventCamera;
    Ref<SceneObject> LevelStartCutsceneCamera;
    std::vector<Ref<SceneObject>> MotionCapturingCamera;
    float LevelStartCutSceneTime = 0;
    bool UseLevelStartCutscene = false;
    bool UseTimer = false;
    bool isTimeTrial = true;
    int minute = 0;
    int Seconds = 0;
    int ObjectiveCount = 0;
    int CurrentObjectiveCount = -1;
    int ObjectiveCompleted = 0;
    float ObjectiveTimer = 0;
    std::string ObjectiveName;
    std::vector<std::string> AllDescriptions;
    std::vector<std::string> des;
    SequenceHandle crtn;
    static inline Ref<LevelManager> Instance; // the running level runner
    std::string currentText;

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
    // How long the whole description stays on show before the panel hides, so that it can be read.
    static constexpr int kReadingMs = 2000;
    // The most characters typed out in full kReadingMs before the panel hides.
    static constexpr int kDescriptionFits = (kPanelMs - kTypingDelayMs - kReadingMs) / kCharacterMs;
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
