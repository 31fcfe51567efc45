// The bedroom door and its dust count.
#include "animals/bedRoomDoorScript.h"

#include "level/Names.h"
#include "platform/animation/AnimationController.h"
#include "platform/behaviour/Statics.h"
#include "platform/scene/SceneObject.h"

namespace paddock {

void bedRoomDoorScript::describe(ClassBuilder<bedRoomDoorScript>& c) {
    c.runtime("anim", &bedRoomDoorScript::anim, "the door's own controller");
}

void bedRoomDoorScript::registerStatics() {
    // The reader fetches the count at each call, so it reports the current value, not the one at
    // registration.
    Statics::add("bedRoomDoorScript.dustCount", [] { return Json(dustCount); });
}

void bedRoomDoorScript::start() {
    // The count is shared, so a door that starts later puts it back to 6 for all doors.
    dustCount = kDustSpots;
    anim = object().getComponent<AnimationController>();
}

void bedRoomDoorScript::update() {
    // The count is 0 before any door starts too, but anim is still empty then.
    if (dustCount == 0 && anim) anim->setBool(anim::open, true);
}

} // namespace paddock
