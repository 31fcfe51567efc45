// A checkpoint of a mission chain: a trigger volume that, met by the right kind of player collider, runs one
// action (at once or from the HUD's action button), then activates the next checkpoint and removes itself.
// Assumes the chain layout: checkpoints are the only children of one parent, the active one first.
#pragma once

#include "mission/CheckPointKinds.h"
#include "mission/SetActiveObjects.h"
#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"
#include "platform/scene/Prefab.h"

#include <string>
#include <vector>

namespace paddock {

class AnimationController;
class Button;
class Collider;
class HUD_PopupManager;
class LevelManager;

class CheckPointSystem : public Behaviour {
public:
    static constexpr const char* className = "CheckPointSystem";
    static void describe(ClassBuilder<CheckPointSystem>& c);

    Trigger trigger = Trigger::Player;
    TriggerType triggerType = TriggerType::Enter;
    CheckPoint checkPointType = CheckPoint::Simple;
    bool AutoAction = false;
    Ref<Button> ActionTriggerButton;
    Ref<LevelManager> LM;
    std::string ObjectiveName;
    ObjectiveTaskType objectiveTaskType = ObjectiveTaskType::None;
    bool PostionToCheckpoint = false;
    bool RotationToCheckpoint = false;
    Ref<SceneObject> BeforeActionObject;
    Ref<SceneObject> AfterActionObject;
    float ActionDelay = 0;
    Prefab ActionParticle;
    std::string ActionAnimationName;
    Ref<AnimationController> PlayerAnimator;
    float ObjectiveCompletionDelay = 0;
    int waitTime = 0;
    Ref<SceneObject> inGameCutScene;
    Ref<SceneObject> dialogueinput;
    bool usetimer = false;
    int dialoguetime = 0;
    std::vector<SetActiveObjects> Objects;
    Ref<Collider> otherTrigger;
    std::string funcionname;
    int layerno = 0;
    std::string animationname;
    int timebeforeanim = 0;
    int timeafteranim = 0;
    bool val = false;
    std::string paraname;
    float waittimeval = 0;

    void start() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    // True when `other` is the kind of collider this checkpoint waits for; remembers it as otherTrigger.
    // The wrong kind of player is told to get in or out of the vehicle.
    bool CheckTriggerType(Collider& other);
    void Triggered();
    void PerformAction();
    void ActivateNextCheckPoint();
    void TaskOK();
    void changescene();
    void OnSetActiveObjects();

    // The actions, one per kind; PerformAction starts them.
    Sequence poscheck();
    Sequence ObjectiveCompletion();
    Sequence playcutscene();
    Sequence startdialogue();
    Sequence onanimplay();
    Sequence fade();
    Sequence wait();

private:
    SceneObject* triggeringObject() const;
    HUD_PopupManager* hud() const;
    void hideControls() const;
    void restoreControls() const;
    // The kinds that do not restore the controls themselves still do when the action button armed them.
    void restoreControlsIfArmed() const;
    void logRotation() const;
    void onlyAnimation(SceneObject& target);
    void swapAfterAction();
};

} // namespace paddock
