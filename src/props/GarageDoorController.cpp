// Garage door state "door": 1 open, 0 closed.
#include "props/GarageDoorController.h"

#include "level/LevelManager.h"
#include "level/Names.h"
#include "platform/Engine.h"
#include "platform/animation/AnimationController.h"
#include "platform/physics/Collider.h"

namespace paddock {

// Turns trigger events into the door's int animation parameter. Each event passes through
// matches(), which compares the collider's tag with the player state held by the level runner, and
// without a controller nothing is set.
void GarageDoorController::describe(ClassBuilder<GarageDoorController>& c) {
    c.field("GarageDoor", &GarageDoorController::GarageDoor, "the door, carrying its animation controller");
    c.runtime("anim", &GarageDoorController::anim, "the door's animation controller");
    c.runtime("LM", &GarageDoorController::LM, "the level runner");
}

void GarageDoorController::start() {
    if (GarageDoor) anim = GarageDoor->getComponent<AnimationController>();
    findLevelManager();
}

void GarageDoorController::findLevelManager() {
    if (SceneObject* o = world().findWithTag(tags::LevelManager)) LM = o->getComponent<LevelManager>();
}

bool GarageDoorController::matches(const Collider& other) {
    // Tried again on later events, in case start() found no level runner.
    if (!LM) findLevelManager();
    if (!LM) return false;
    const SceneObject& who = other.object();
    // Tag and state must agree: a collider tagged as the player does not count while the state is
    // onRide.
    return (who.compareTag(tags::Player) && LM->PlayerCurrentState == PlayerState::onFoot) ||
           (who.compareTag(tags::PlayerVehicle) && LM->PlayerCurrentState == PlayerState::onRide);
}

void GarageDoorController::onTriggerEnter(Collider& other) {
    if (!matches(other) || !anim || anim->getInt(anim::door) == 1) return;
    anim->setInt(anim::door, 1);
    engine().log().line("enter");
}

// Also opens the door when the state comes to match while the collider is already inside, where no
// new enter event would come.
void GarageDoorController::onTriggerStay(Collider& other) {
    if (!matches(other) || !anim) return;
    anim->setInt(anim::door, 1);
    engine().log().line("stay");
}

void GarageDoorController::onTriggerExit(Collider& other) {
    if (!matches(other) || !anim || anim->getInt(anim::door) == 0) return;
    anim->setInt(anim::door, 0);
    engine().log().line("exit");
}

} // namespace paddock
