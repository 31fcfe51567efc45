// The checkpoint itself: finding the level runner, the trigger check and its messages, the action button,
// the dispatch to the action of its kind and the chain advance. The actions are in
// CheckPointSystemActions.cpp.
#include "mission/CheckPointSystem.h"

#include "level/HUD_PopupManager.h"
#include "level/LevelManager.h"
#include "level/Names.h"
#include "mission/ChainAdvance.h"
#include "platform/Engine.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/Math.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Button.h"

namespace paddock {

// Carries a checkpoint from a collider contact to its action and on to the next link. A contact
// must pass CheckTriggerType, which remembers the collider; Triggered then calls PerformAction at
// once or shows the HUD button and leaves that call to a press. PerformAction picks the action by
// kind, and the actions advance the chain through ActivateNextCheckPoint or TaskOK. start has to
// come first, because it looks up the level runner, the button and the player's animator that the
// later steps use.
void CheckPointSystem::describe(ClassBuilder<CheckPointSystem>& c) {
    c.field("trigger", &CheckPointSystem::trigger, "who may trigger: the player on foot or the vehicle");
    c.field("triggerType", &CheckPointSystem::triggerType, "entering, staying in or leaving the volume");
    c.field("checkPointType", &CheckPointSystem::checkPointType, "the action this checkpoint runs");
    c.field("AutoAction", &CheckPointSystem::AutoAction, "act at once; otherwise offer the action button");
    c.runtime("ActionTriggerButton", &CheckPointSystem::ActionTriggerButton, "the HUD's action button");
    c.runtime("LM", &CheckPointSystem::LM, "the level runner");
    c.field("ObjectiveName", &CheckPointSystem::ObjectiveName, "the objective TaskOK reports");
    c.field("objectiveTaskType", &CheckPointSystem::objectiveTaskType, "what an objective checkpoint does");
    c.field("PostionToCheckpoint", &CheckPointSystem::PostionToCheckpoint,
            "move the player onto the checkpoint");
    c.field("RotationToCheckpoint", &CheckPointSystem::RotationToCheckpoint,
            "turn the player to the checkpoint's rotation");
    c.field("BeforeActionObject", &CheckPointSystem::BeforeActionObject,
            "shown before a pick-or-place, hidden after");
    c.field("AfterActionObject", &CheckPointSystem::AfterActionObject,
            "hidden before a pick-or-place, shown after");
    c.field("ActionDelay", &CheckPointSystem::ActionDelay, "seconds from the action animation to the swap");
    c.field("ActionParticle", &CheckPointSystem::ActionParticle, "effect spawned at the swap");
    c.field("ActionAnimationName", &CheckPointSystem::ActionAnimationName, "state played on the player");
    c.runtime("PlayerAnimator", &CheckPointSystem::PlayerAnimator, "the player's animation controller");
    c.field("ObjectiveCompletionDelay", &CheckPointSystem::ObjectiveCompletionDelay,
            "seconds until the objective is reported");
    c.field("waitTime", &CheckPointSystem::waitTime, "seconds the cutscene runs");
    c.field("inGameCutScene", &CheckPointSystem::inGameCutScene, "the cutscene object");
    c.field("dialogueinput", &CheckPointSystem::dialogueinput, "the dialogue object");
    c.field("usetimer", &CheckPointSystem::usetimer, "leave the level timer off after the dialogue");
    c.field("dialoguetime", &CheckPointSystem::dialoguetime, "seconds the dialogue runs");
    c.field("Objects", &CheckPointSystem::Objects, "what a SetActive checkpoint switches");
    c.runtime("otherTrigger", &CheckPointSystem::otherTrigger, "the last collider that passed the check");
    c.field("funcionname", &CheckPointSystem::funcionname, "the operation a call task calls by name");
    c.field("layerno", &CheckPointSystem::layerno, "animation layer of the animation kind");
    c.field("animationname", &CheckPointSystem::animationname, "state of the animation kind");
    c.field("timebeforeanim", &CheckPointSystem::timebeforeanim, "seconds before the animation");
    c.field("timeafteranim", &CheckPointSystem::timeafteranim, "seconds after the animation");
    c.field("val", &CheckPointSystem::val, "value of the bool parameter");
    c.field("paraname", &CheckPointSystem::paraname,
            "bool parameter set around the animation, empty for none");
    c.field("waittimeval", &CheckPointSystem::waittimeval, "seconds a waiting checkpoint waits");

    c.op("Triggered", &CheckPointSystem::Triggered, "a qualifying collider has triggered the checkpoint");
    c.op("PerformAction", &CheckPointSystem::PerformAction, "start the action of this checkpoint's kind");
    c.op("ActivateNextCheckPoint", &CheckPointSystem::ActivateNextCheckPoint, "advance the chain");
    // The objective actions invoke this operation by the text "TaskOK", so the name registered
    // here and the one used there must stay the same.
    c.op("TaskOK", &CheckPointSystem::TaskOK, "report the objective and advance");
    c.op("changescene", &CheckPointSystem::changescene, "leave for the map selection");
    c.op("OnSetActiveObjects", &CheckPointSystem::OnSetActiveObjects, "the SetActive action");
}

// The animator and button are copied from the level runner once, so assigning others there later
// does not reach this checkpoint. Without a runner they stay unset, and the code that uses them
// tests for that.
void CheckPointSystem::start() {
    if (SceneObject* runner = world().findWithTag(tags::LevelManager))
        LM = runner->getComponent<LevelManager>();
    if (LM) {
        PlayerAnimator = LM->PlayerAnimator;
        if (LM->hudPopupManager) ActionTriggerButton = LM->hudPopupManager->ActionButton;
    }
    // This replaces whatever tag the scene gave the object, so a lookup by the earlier tag no
    // longer finds it.
    object().setTag(tags::CP);
}

// Sorts the collider by its object's tag into wanted, wrong kind or neither. For Trigger::Player,
// "Player" passes, "PlayerVehicle" brings up the message and fails, and "racer" fails silently.
// otherTrigger is written only on success, so a failed contact leaves the last good one in place.
bool CheckPointSystem::CheckTriggerType(Collider& other) {
    const SceneObject& o = other.object();
    const bool onFoot = o.compareTag(tags::Player);
    const bool inVehicle = o.compareTag(tags::PlayerVehicle);
    const bool wanted = trigger == Trigger::Player ? onFoot : inVehicle;
    const bool wrongKind = trigger == Trigger::Player ? inVehicle : onFoot;
    if (wanted) {
        otherTrigger = &other;
        return true;
    }
    if (wrongKind)
        if (HUD_PopupManager* h = hud())
            h->ShowMessage(trigger == Trigger::Player ? "you need to be out of your vehicle"
                                                      : "you need to be in the vehicle",
                           2.0f);
    return false;
}

void CheckPointSystem::onTriggerEnter(Collider& other) {
    engine().log().line("In Trigger Enter" + other.object().name());
    // The trigger type is tested first because CheckTriggerType can show a message; in the other
    // order an Exit checkpoint would show it on entry too.
    if (triggerType == TriggerType::Enter && CheckTriggerType(other)) {
        engine().log().line("In Trigger Enter with right player" + otherTrigger->object().name());
        Triggered();
    }
}

void CheckPointSystem::onTriggerStay(Collider& other) {
    // A Stay checkpoint only checks; it never acts.
    if (triggerType == TriggerType::Stay) CheckTriggerType(other);
}

void CheckPointSystem::onTriggerExit(Collider& other) {
    engine().log().line("trig");
    if (triggerType == TriggerType::Exit && CheckTriggerType(other)) {
        engine().log().line("triging");
        Triggered();
    }
    // The button is tested for being on show because PerformAction hides it. Leaving the volume
    // while an action runs therefore does not bring the controls back halfway through.
    if (triggerType == TriggerType::Enter && CheckTriggerType(other) && ActionTriggerButton &&
        ActionTriggerButton->object().activeSelf()) {
        // Leaving an armed checkpoint takes the offer back; its button subscription stays.
        ActionTriggerButton->object().setActive(false);
        if (HUD_PopupManager::Instance) HUD_PopupManager::Instance->onshowcontrol();
        if (HUD_PopupManager* h = hud()) h->onshowcontrol();
        engine().log().line("controls");
    }
}

// Only logs the rotation here; the turn itself is left to the action or the advance. With
// AutoAction the method returns before the button is shown, the controls hidden or a subscription
// added.
void CheckPointSystem::Triggered() {
    if (RotationToCheckpoint) logRotation();
    if (AutoAction) {
        PerformAction();
        return;
    }
    if (ActionTriggerButton) ActionTriggerButton->object().setActive(true);
    if (HUD_PopupManager* h = hud()) h->onhideControl();
    // Every qualifying trigger subscribes once more; a press runs each subscription whose checkpoint exists.
    if (ActionTriggerButton)
        ActionTriggerButton->addListener([self = Ref<CheckPointSystem>(this)] {
            if (CheckPointSystem* checkpoint = self.get()) checkpoint->PerformAction();
        });
}

// Hides the button before anything else, so the offer is gone by the time the action starts.
void CheckPointSystem::PerformAction() {
    if (ActionTriggerButton) ActionTriggerButton->object().setActive(false);
    // There is no default case, so a new CheckPoint value needs its own case here; otherwise its
    // checkpoint would do nothing and the chain would stop at it.
    switch (checkPointType) {
    case CheckPoint::Simple:
        startSequence(poscheck());
        break;
    case CheckPoint::ObjectiveTask:
        startSequence(ObjectiveCompletion());
        break;
    case CheckPoint::Cutscene:
        startSequence(playcutscene());
        break;
    case CheckPoint::Dialogue:
        startSequence(startdialogue());
        break;
    // Runs to its end inside this call, while the other kinds start a sequence that may go on over
    // later frames.
    case CheckPoint::SetActive:
        OnSetActiveObjects();
        break;
    case CheckPoint::animation:
        startSequence(onanimplay());
        break;
    case CheckPoint::fader:
        startSequence(fade());
        break;
    case CheckPoint::waiting:
        startSequence(wait());
        break;
    }
}

// In a chain of three, the links at index 0 and 1 have a follower and go on, while the one at 2
// returns on the first line. That early return also keeps the last checkpoint from turning the
// player here.
void CheckPointSystem::ActivateNextCheckPoint() {
    if (!nextLink(object())) return; // the last checkpoint stays
    if (RotationToCheckpoint)
        if (SceneObject* target = triggeringObject()) {
            target->setRotation(object().rotation());
            logRotation();
        }
    // The removal takes effect at the end of the frame, so a caller can still finish its work
    // after this, as TaskOK does when it restores the controls.
    advanceChain(object());
}

// Called directly by an objective task of kind None, and by name after ObjectiveCompletionDelay
// for the animation and pick-or-place tasks. Without a level runner it neither reports nor
// advances, so the chain stays at this checkpoint.
void CheckPointSystem::TaskOK() {
    if (!LM) return;
    LM->TaskCompleted(ObjectiveName);
    ActivateNextCheckPoint();
    restoreControls();
}

// Registered as an operation, so a CallAFunction task can reach it by putting "changescene" in
// funcionname. The display is turned first because the map selection is laid out in portrait.
void CheckPointSystem::changescene() {
    engine().display().setOrientation(ScreenOrientation::Portrait);
    engine().scenes().load(sceneNames::select_map);
}

// Null until a collider has passed CheckTriggerType, or when that collider no longer exists, so
// callers test the result before moving or turning anything.
SceneObject* CheckPointSystem::triggeringObject() const {
    Collider* c = otherTrigger.get();
    return c ? &c->object() : nullptr;
}

// Asks the level runner on each call instead of keeping a copy, and gives null before start has
// found one.
HUD_PopupManager* CheckPointSystem::hud() const {
    return LM ? LM->hudPopupManager.get() : nullptr;
}

void CheckPointSystem::hideControls() const {
    if (HUD_PopupManager* h = hud()) h->onhideControl();
}

void CheckPointSystem::restoreControls() const {
    if (HUD_PopupManager* h = hud()) h->onshowcontrol();
}

// With AutoAction, Triggered never hid the controls, so there is nothing to bring back.
void CheckPointSystem::restoreControlsIfArmed() const {
    if (!AutoAction) restoreControls();
}

// Without a triggering object its part of the line stays empty and the checkpoint's own rotation
// is still logged.
void CheckPointSystem::logRotation() const {
    const SceneObject* target = triggeringObject();
    const std::string theirs = target ? toLogText(target->rotation()) : std::string();
    engine().log().line("rotated" + theirs + "   " + toLogText(object().rotation()));
}

} // namespace paddock
