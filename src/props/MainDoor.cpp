// Main door state "MainDoor": `value` while occupied, 0 closed.
#include "props/MainDoor.h"

#include "level/Names.h"
#include "platform/animation/AnimationController.h"
#include "platform/scene/SceneObject.h"

namespace paddock {

// Sets the door's int animation parameter on entry and starts a delayed sequence on exit to reset
// it.
void MainDoor::describe(ClassBuilder<MainDoor>& c) {
    c.runtime("MainDoorAnim", &MainDoor::MainDoorAnim, "the door's animation controller");
    c.field("value", &MainDoor::value, "the door state shown while something is inside");
}

void MainDoor::start() {
    // Stops at the first controller found going upwards, and keeps one that is already set.
    for (SceneObject* o = &object(); o && !MainDoorAnim; o = o->parent())
        MainDoorAnim = o->getComponent<AnimationController>();
}

void MainDoor::onTriggerEnter(Collider&) {
    if (MainDoorAnim) MainDoorAnim->setInt(anim::MainDoor, value);
}

void MainDoor::onTriggerExit(Collider&) {
    startSequence(Close());
}

Sequence MainDoor::Close() {
    // Entering at 0 s, leaving at 1 s and entering again at 2 s still sets 0 at 4 s. The
    // controller is tested after the wait because it may have gone meanwhile.
    co_await seconds(kCloseDelay);
    if (MainDoorAnim) MainDoorAnim->setInt(anim::MainDoor, 0);
}

} // namespace paddock
