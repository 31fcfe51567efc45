// Following the target in the physics step, so the approach is the same at every frame rate.
#include "props/CameraFollow.h"

#include "platform/scene/SceneObject.h"

namespace paddock {

void CameraFollow::describe(ClassBuilder<CameraFollow>& c) {
    c.field("target", &CameraFollow::target, "what the camera follows");
    c.field("ZOffset", &CameraFollow::ZOffset, "offset added to the target's z");
    c.field("otherTargets", &CameraFollow::otherTargets,
            "followed in place of an inactive target: the first of them that is active");
}

const SceneObject* CameraFollow::followed() const {
    if (target && target->activeInHierarchy()) return target.get();
    for (const Ref<SceneObject>& other : otherTargets)
        if (other && other->activeInHierarchy()) return other.get();
    return target.get(); // with no active alternative, the target as it stands
}

void CameraFollow::fixedUpdate() {
    const SceneObject* goal = followed();
    if (!goal) return;
    SceneObject& camera = object();
    const Vec3 here = camera.position();
    const Vec3 there = goal->position();
    const Vec3 closer = lerp(here, {there.x, here.y, there.z + ZOffset}, kShare);
    camera.setPosition({closer.x, here.y, closer.z}); // the height exactly as it was, free of rounding
}

} // namespace paddock
