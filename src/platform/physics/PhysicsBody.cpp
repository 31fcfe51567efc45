// Body integration: forces, drag, frozen axes.
#include "platform/physics/PhysicsBody.h"

#include "platform/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/SceneObject.h"

namespace paddock {

// Carries out the body's share of the physics step: forces gathered by addForce become velocity,
// and velocity becomes movement of the scene object. PhysicsWorld::step calls integrate on the
// bodies that attached has put in its list, and detaching takes them out again before the
// component is destroyed. The codec reads frozen axes from scene data, as one bool for all three
// axes or as an array of three.
void FieldCodec<AxisFlags>::read(const Json& j, AxisFlags& v, FieldReader& r) {
    if (j.is_boolean()) {
        v.x = v.y = v.z = j.get<bool>();
        return;
    }
    if (!j.is_array() || j.size() != 3 || !j[0].is_boolean() || !j[1].is_boolean() || !j[2].is_boolean())
        r.fail("a bool or [x, y, z] bools", j);
    v = {j[0].get<bool>(), j[1].get<bool>(), j[2].get<bool>()};
}

void PhysicsBody::describe(ClassBuilder<PhysicsBody>& c) {
    c.field("drag", &PhysicsBody::drag, "linear drag: velocity falls by this fraction per second");
    c.field("isKinematic", &PhysicsBody::isKinematic, "moved only by code, never by the physics step");
    c.field("freezePosition", &PhysicsBody::freezePosition, "world axes the body does not move along");
    c.field("freezeRotation", &PhysicsBody::freezeRotation, "the body does not turn");
    c.field("useGravity", &PhysicsBody::useGravity, "gravity pulls the body down");
    c.field("velocity", &PhysicsBody::velocity, "world velocity, units per second");
}

void PhysicsBody::integrate(float dt) {
    if (isKinematic) {
        force_ = Vec3(0.0f);
        return;
    }
    constexpr float kGravity = -9.81f;
    velocity += force_ * dt; // unit mass
    if (useGravity) velocity.y += kGravity * dt;
    // Dividing by 1 + drag * dt slows the body without reversing it, however large a positive drag
    // is: drag 2 with dt 0.5 turns 10 into 5.
    velocity *= 1.0f / (1.0f + drag * dt);
    // Axes are frozen after forces, gravity and drag, so none of these moves the body along them.
    if (freezePosition.x) velocity.x = 0;
    if (freezePosition.y) velocity.y = 0;
    if (freezePosition.z) velocity.z = 0;
    force_ = Vec3(0.0f);
    if (velocity != Vec3(0.0f)) object().translate(velocity * dt);
}

void PhysicsBody::attached() {
    world().engine().physics().add(*this);
}
void PhysicsBody::detaching() {
    world().engine().physics().remove(*this);
}

} // namespace paddock
