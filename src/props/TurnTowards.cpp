// One partial turn of an object towards a target.
#include "props/TurnTowards.h"

#include "platform/scene/SceneObject.h"

namespace paddock {

void turnTowards(SceneObject& object, const SceneObject& target, float frameTime) {
    const Vec3 toTarget = target.position() - object.position();
    const Vec3 turned = rotateTowards(object.forward(), toTarget, kTurnRadiansPerSecond * frameTime);
    object.setRotation(lookRotation(turned, kUp));
}

} // namespace paddock
