// Halting a rival.
#include "animals/stop_racer.h"

#include "level/Names.h"
#include "platform/animation/AnimationController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsBody.h"

namespace paddock {

// Acts only on objects tagged as racers, and handles animation and body separately, so a rival
// lacking one component still gets the other half.
void stop_racer::onTriggerEnter(Collider& other) {
    SceneObject& rival = other.object();
    if (!rival.compareTag(tags::racer)) return;
    if (auto* controller = rival.getComponent<AnimationController>()) controller->play(anim::H_Idle03_Look);
    if (auto* body = rival.getComponent<PhysicsBody>()) body->freezeAll();
}

} // namespace paddock
