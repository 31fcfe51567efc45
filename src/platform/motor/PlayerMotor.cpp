// Driving the player's body from the axes.
#include "platform/motor/PlayerMotor.h"

#include "platform/motor/MotorTuning.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Input.h"

#include <algorithm>
#include <cmath>

namespace paddock {

// Turns the movement axes into a rotation and a horizontal force on one body per physics step. The
// step asks the installed driver for the object, leaves it alone while a live claim holds the
// axes, and keeps the object's components cached until the driver names another. Owner, claimants
// and cached components are held as Refs and tested before use.
void PlayerMotor::setDriver(const Component& owner, Driver driver) {
    owner_ = &owner;
    driver_ = std::move(driver);
}

void PlayerMotor::clearDriver(const Component& owner) {
    // If another component has since installed its driver, a late call from the earlier owner
    // changes nothing.
    if (owner_.get() != &owner) return;
    owner_ = nullptr;
    driver_ = nullptr;
}

void PlayerMotor::claimAxes(const Component& claimant) {
    if (std::find(claims_.begin(), claims_.end(), &claimant) == claims_.end())
        claims_.emplace_back(&claimant);
}

void PlayerMotor::releaseAxes(const Component& claimant) {
    // Also sweeps out claims whose component is gone.
    std::erase_if(claims_, [&](const Ref<const Component>& c) { return !c || c.get() == &claimant; });
}

bool PlayerMotor::axesClaimed() const {
    return std::any_of(claims_.begin(), claims_.end(),
                       [](const Ref<const Component>& c) { return c && c->isActiveAndEnabled(); });
}

const SceneObject* PlayerMotor::axesBody() const {
    for (const Ref<const Component>& c : claims_)
        if (c && c->isActiveAndEnabled()) return &c->object();
    if (!owner_ || !driver_) return nullptr;
    const SceneObject* body = driver_().body;
    return body && body->activeInHierarchy() ? body : nullptr;
}

void PlayerMotor::resolve(SceneObject& object) {
    resolved_ = &object;
    body_ = object.getComponent<PhysicsBody>();
    tuning_ = object.getComponent<MotorTuning>();
}

void PlayerMotor::step(const Input& input, float dt) {
    if (!owner_ || !driver_ || dt <= 0) return; // the driver's owner is gone: nothing to drive
    const MotorDrive drive = driver_();
    SceneObject* object = drive.body;
    if (!object || !object->activeInHierarchy() || axesClaimed()) return;
    // An empty body_ is looked up again on each step, so a body added later is found.
    if (resolved_.get() != object || !body_) resolve(*object);
    PhysicsBody* body = body_.get();
    if (!body || !body->isActiveAndEnabled() || body->isKinematic) return;

    static const MotorTuning::Values kDefaults;
    const MotorTuning* tuning = tuning_.get();
    const MotorTuning::Values t = tuning && tuning->enabled() ? tuning->values() : kDefaults;
    const float throttle = drive.controlsLive ? std::clamp(input.getAxis("Vertical"), -1.0f, 1.0f) : 0.0f;
    const float steer = drive.controlsLive ? std::clamp(input.getAxis("Horizontal"), -1.0f, 1.0f) : 0.0f;

    // Multiplying on the left turns about the world's up axis even when the body is tilted.
    if (steer != 0 && !body->freezeRotation)
        object->setRotation(glm::normalize(angleAxis(steer * t.turnRate * dt, kUp) * object->rotation()));

    Vec3 heading = object->forward();
    heading.y = 0;
    const float headingLength = glm::length(heading);
    // Facing straight up or down leaves no heading, so the body brakes instead of dividing by
    // zero.
    heading = headingLength > 1e-6f ? heading / headingLength : Vec3(0.0f);
    const Vec3 wanted = heading * (throttle * (drive.sprint ? t.sprintSpeed : t.speed));
    // Speed changes by at most the acceleration; height is left to the physics.
    Vec3 change = wanted - Vec3(body->velocity.x, 0, body->velocity.z);
    // With acceleration 20 and dt 0.02 the velocity changes by at most 0.4 a step, so reaching 5
    // from rest takes 13 steps.
    const float most = t.acceleration * dt;
    if (const float length = glm::length(change); length > most) change *= most / length;
    if (change != Vec3(0.0f)) body->addForce(change / dt); // unit mass
}

} // namespace paddock
