// The wagon's physics step: pull from the forward direction before the turn, then turn, then set the speed.
#include "animals/PullWagons.h"

#include "platform/Engine.h"
#include "platform/motor/PlayerMotor.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/scene/SceneObject.h"

namespace paddock {

void PullWagons::describe(ClassBuilder<PullWagons>& c) {
    c.runtime("rb", &PullWagons::rb, "the object's own physics body");
    c.field("rotationPivot", &PullWagons::rotationPivot,
            "the point turned about; the object itself when empty");
    c.field("Pullforce", &PullWagons::Pullforce, "speed at full forward input, units per second");
    c.field("RotationA", &PullWagons::RotationA, "turn at full sideways input, degrees per physics step");
}

void PullWagons::start() {
    engine().motor().claimAxes(*this); // the axes pull the wagon, not the horse
    rb = object().getComponent<PhysicsBody>();
    if (!rotationPivot) rotationPivot = &object();
}

void PullWagons::fixedUpdate() {
    if (!rb) return;
    const float v = engine().input().getAxis("Vertical");
    const float h = engine().input().getAxis("Horizontal");
    const Vec3 pull = object().forward() * Pullforce * v;
    const Vec3 was = rb->velocity;
    const Vec3 pivot = rotationPivot ? rotationPivot->position() : object().position();
    object().rotateAround(pivot, kUp, h * RotationA);
    rb->velocity = {pull.x, was.y, pull.z};
}

} // namespace paddock
