// A wagon puller: every physics step the movement axes drive its body. "Vertical" pulls it along its
// forward direction at up to Pullforce units per second; "Horizontal" turns it about the world up axis
// through its pivot by up to RotationA degrees a step. Its own vertical speed is kept; with no input it
// stops at once. While it is live it holds the axes, so the player's motor leaves the horse alone.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

class PhysicsBody;

class PullWagons : public Behaviour {
public:
    static constexpr const char* className = "PullWagons";
    static void describe(ClassBuilder<PullWagons>& c);

    Ref<PhysicsBody> rb;            // runtime: the object's own body
    Ref<SceneObject> rotationPivot; // the point turned about; the object itself when empty
    float Pullforce = 5;            // speed at full forward input
    float RotationA = 10;           // degrees a physics step at full sideways input

    void start() override;
    void fixedUpdate() override;
};

} // namespace paddock
