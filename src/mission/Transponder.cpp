// The teleport: fade in, move, swap, wait, advance, fade out.
#include "mission/Transponder.h"

#include "level/HUD_PopupManager.h"
#include "level/LevelManager.h"
#include "level/Names.h"
#include "mission/ChainAdvance.h"
#include "platform/components/ScreenFader.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/scene/World.h"

namespace paddock {
namespace {
constexpr float kHalfFade = 0.5f;

// The fader of the HUD manager beside the level runner; a runner on an object of its own reaches the
// level's one HUD manager through its field.
ScreenFader* faderOf(const LevelManager* runner) {
    if (!runner) return nullptr;
    const HUD_PopupManager* h = runner->object().getComponent<HUD_PopupManager>();
    if (!h) h = runner->hudPopupManager.get();
    return h ? h->fader.get() : nullptr;
}
} // namespace

void Transponder::describe(ClassBuilder<Transponder>& c) {
    c.field("TargetLocation", &Transponder::TargetLocation, "where the player is put");
    c.runtime("LM", &Transponder::LM, "the level runner");
    c.field("OldEnv", &Transponder::OldEnv, "the environment swapped out");
    c.field("NewEnv", &Transponder::NewEnv, "the environment swapped in");
    c.op("ActivateNext", &Transponder::ActivateNext, "advance the chain");
}

void Transponder::start() {
    if (SceneObject* manager = world().findWithTag(tags::GameManager))
        LM = manager->getComponent<LevelManager>();
}

void Transponder::onTriggerEnter(Collider& other) {
    if (!other.object().compareTag(tags::Player)) return;
    // The body the collider moves with travels, not the collider alone: the horse carries its player
    // collider on a child.
    const PhysicsBody* body = other.attachedBody();
    startSequence(teleport(body ? &body->object() : &other.object()));
}

Sequence Transponder::teleport(Ref<SceneObject> traveller) {
    // Levels whose runner sits on an object of its own reach it as the running instance.
    if (!LM) LM = LevelManager::Instance;
    if (ScreenFader* fader = faderOf(LM.get())) fader->fadeIn(1.0f);
    co_await seconds(kHalfFade);
    if (traveller && TargetLocation) {
        traveller->setPosition(TargetLocation->position());
        traveller->setRotation(TargetLocation->rotation());
    }
    swapEnvironments();
    co_await seconds(kHalfFade);
    ActivateNext();
    if (ScreenFader* fader = faderOf(LM.get())) fader->fadeOut(1.0f);
}

void Transponder::swapEnvironments() {
    if (!OldEnv || !NewEnv) return;
    if (!NewEnv->activeInHierarchy() && OldEnv->activeSelf()) {
        NewEnv->setActive(true);
        OldEnv->setActive(false);
    } else if (NewEnv->activeInHierarchy() && !OldEnv->activeSelf()) {
        NewEnv->setActive(false);
        OldEnv->setActive(true);
    }
}

void Transponder::ActivateNext() {
    advanceChain(object());
}

} // namespace paddock
