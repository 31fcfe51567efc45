// The player's motor: on every physics step it drives one body from the movement axes and the sprint
// flag. "Vertical" pushes the body along its forward direction (backwards when negative), "Horizontal"
// turns it about the up axis; the body's speed follows the wanted speed at a bounded acceleration and the
// physics step moves it, so solid colliders stop it. Which body it drives, whether the on-screen driving
// controls let the axes through and whether the player sprints is the game's to say: the level tells
// the motor through a driver it installs. A behaviour that reads the axes itself claims them, and the
// motor then leaves the body alone.
#pragma once

#include "platform/core/Slots.h"

#include <functional>
#include <vector>

namespace paddock {

class Component;
class Input;
class MotorTuning;
class PhysicsBody;
class SceneObject;

struct MotorDrive {
    SceneObject* body = nullptr; // the object carrying the driven PhysicsBody; nothing is driven when null
    bool controlsLive = false;   // the axes reach the body; otherwise it brakes to a stop
    bool sprint = false;         // sprint speed instead of walking speed
};

class PlayerMotor {
public:
    using Driver = std::function<MotorDrive()>;

    // The driver is asked on every physics step while `owner` stands; a later call replaces it.
    void setDriver(const Component& owner, Driver driver);
    // Drops the driver if `owner` installed it.
    void clearDriver(const Component& owner);
    bool hasDriver() const { return static_cast<bool>(owner_); }

    // While a claim is held by a component that is enabled on an active object, the motor does nothing.
    void claimAxes(const Component& claimant);
    void releaseAxes(const Component& claimant);
    bool axesClaimed() const;
    // The object the axes move now, as the player sees it answer the stick: the object of a live claim,
    // else the body the driver names while it is active; null when there is none.
    const SceneObject* axesBody() const;

    // One physics step of `dt` seconds, before the bodies move.
    void step(const Input& input, float dt);

private:
    // The driven object's body and tuning, looked up again when the driver names another object.
    void resolve(SceneObject& object);

    Ref<const Component> owner_;
    Ref<SceneObject> resolved_;
    Ref<PhysicsBody> body_;
    Ref<MotorTuning> tuning_;
    Driver driver_;
    std::vector<Ref<const Component>> claims_;
};

} // namespace paddock
