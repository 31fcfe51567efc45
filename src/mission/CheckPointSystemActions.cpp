// The eight checkpoint actions, one per kind, each a timed sequence on the checkpoint (SetActive runs at
// once). Removing the checkpoint ends them, so whatever an action has left to do after its advance only
// runs on the last checkpoint of a chain, which is never removed.
#include "mission/CheckPointSystem.h"

#include "level/GameManager.h"
#include "level/HUD_PopupManager.h"
#include "level/LevelManager.h"
#include "level/Names.h"
#include "platform/Engine.h"
#include "platform/animation/AnimationController.h"
#include "platform/components/ParticleSystem.h"
#include "platform/components/ScreenFader.h"
#include "platform/physics/Collider.h"

namespace paddock {
namespace {
constexpr float kSimpleStep = 0.1f;       // each position or rotation step of a Simple checkpoint
constexpr float kPickOrPlaceStep = 0.35f; // each position or rotation step of a pick-or-place task
constexpr float kCrossFade = 0.1f;        // fixed cross-fade time of the animation steps
constexpr int kActionLayer = 5;           // layer of the objective actions' animations
} // namespace

Sequence CheckPointSystem::poscheck() {
    if (PostionToCheckpoint) {
        engine().log().line("rotation");
        if (SceneObject* target = triggeringObject()) {
            const Vec3 here = object().position();
            target->setPosition({here.x, target->position().y, here.z});
        }
        co_await seconds(kSimpleStep);
    }
    if (RotationToCheckpoint) {
        if (SceneObject* target = triggeringObject()) target->setRotation(object().rotation());
        logRotation();
        co_await seconds(kSimpleStep);
    }
    ActivateNextCheckPoint();
    restoreControlsIfArmed();
}

Sequence CheckPointSystem::ObjectiveCompletion() {
    if (object().childCount() > 0) world().remove(*object().child(0));
    SceneObject* target = triggeringObject();
    const bool byPlayer = target && target->compareTag(tags::Player);
    switch (objectiveTaskType) {
    case ObjectiveTaskType::None:
        TaskOK();
        co_return;
    case ObjectiveTaskType::CallAFunction:
        // The named call runs later this frame: after the advance, before the removal takes effect.
        invoke(funcionname, 0.0f);
        ActivateNextCheckPoint();
        restoreControlsIfArmed();
        co_return;
    case ObjectiveTaskType::OnlyAnimation:
        if (byPlayer) onlyAnimation(*target);
        co_return;
    case ObjectiveTaskType::PickORPlace:
        break;
    }
    if (!byPlayer) co_return; // a vehicle never picks or places: nothing is reported

    engine().log().line(target->name());
    invoke("TaskOK", ObjectiveCompletionDelay); // runs on its own from here
    if (PostionToCheckpoint) {
        engine().log().line("rotation");
        if (SceneObject* t = triggeringObject()) t->setPosition(object().position());
        co_await seconds(kPickOrPlaceStep);
    }
    if (RotationToCheckpoint) {
        if (SceneObject* t = triggeringObject()) t->setRotation(object().rotation());
        logRotation();
        co_await seconds(kPickOrPlaceStep);
    }
    if (PlayerAnimator) PlayerAnimator->play(ActionAnimationName, kActionLayer);
    co_await seconds(ActionDelay);
    swapAfterAction();
}

void CheckPointSystem::onlyAnimation(SceneObject& target) {
    invoke("TaskOK", ObjectiveCompletionDelay);
    target.setPosition(object().position()); // always, whatever PostionToCheckpoint says
    if (RotationToCheckpoint) target.setRotation(object().rotation());
    if (PlayerAnimator) PlayerAnimator->crossFade(ActionAnimationName, kCrossFade, kActionLayer);
}

void CheckPointSystem::swapAfterAction() {
    if (AfterActionObject) AfterActionObject->setActive(true);
    // The effect takes its place from the one swap object and its turn from the other; without both it
    // has neither, so it is left out (check-scenes reports such a checkpoint).
    if (ActionParticle && AfterActionObject && BeforeActionObject)
        if (SceneObject* effect = world().spawn(ActionParticle, AfterActionObject->position(),
                                                BeforeActionObject->rotation())) {
            const ParticleSystem* particles = effect->getComponentInChildren<ParticleSystem>();
            world().remove(*effect, particles ? particles->duration : 0.0f);
        }
    if (BeforeActionObject) BeforeActionObject->setActive(false);
}

Sequence CheckPointSystem::playcutscene() {
    hideControls();
    if (inGameCutScene) inGameCutScene->setActive(true);
    co_await seconds(static_cast<float>(waitTime));
    if (inGameCutScene) inGameCutScene->setActive(false);
    restoreControls();
    ActivateNextCheckPoint();
}

Sequence CheckPointSystem::startdialogue() {
    hideControls();
    if (dialogueinput) dialogueinput->setActive(true);
    if (LM) LM->UseTimer = false;
    if (object().childCount() > 0) object().child(0)->setActive(false);
    co_await seconds(static_cast<float>(dialoguetime));
    // The countdown comes back only on a level that has one: switching it on elsewhere would run an
    // objective time the level never set and fail the level at once.
    if (!usetimer && LM && LM->isTimeTrial) LM->UseTimer = true;
    restoreControls();
    ActivateNextCheckPoint();
    if (dialogueinput) world().remove(*dialogueinput);
}

void CheckPointSystem::OnSetActiveObjects() {
    for (const SetActiveObjects& entry : Objects)
        if (entry.gameObject) entry.gameObject->setActive(entry.state);
    ActivateNextCheckPoint();
    restoreControls();
}

Sequence CheckPointSystem::onanimplay() {
    hideControls();
    co_await seconds(static_cast<float>(timebeforeanim));
    if (PlayerAnimator) {
        if (!paraname.empty()) PlayerAnimator->setBool(paraname, val);
        PlayerAnimator->crossFade(animationname, kCrossFade, layerno);
    }
    co_await seconds(static_cast<float>(timeafteranim));
    if (PlayerAnimator && !paraname.empty()) PlayerAnimator->setBool(paraname, val);
    ActivateNextCheckPoint();
    restoreControls();
}

Sequence CheckPointSystem::fade() {
    // The fader of the HUD manager beside the game manager.
    Ref<HUD_PopupManager> managerHud;
    if (LM && LM->gameManager) managerHud = LM->gameManager->object().getComponent<HUD_PopupManager>();
    if (managerHud && managerHud->fader) managerHud->fader->fadeIn(1.0f);
    co_await seconds(1.0f);
    if (managerHud && managerHud->fader) managerHud->fader->fadeOut(1.0f);
    ActivateNextCheckPoint();
    restoreControlsIfArmed();
}

Sequence CheckPointSystem::wait() {
    co_await seconds(waittimeval);
    ActivateNextCheckPoint();
    restoreControlsIfArmed();
}

} // namespace paddock
