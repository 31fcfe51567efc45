// A physics body: velocity with linear drag, forces, a kinematic flag and frozen axes. Bodies are moved
// by the physics step; kinematic bodies only by code. The physics step keeps moving bodies out of solid
// colliders (see ContactSolver.cpp).
#pragma once

#include "platform/behaviour/ClassBuilder.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace paddock {

struct AxisFlags {
    bool x = false, y = false, z = false;
    bool operator==(const AxisFlags&) const = default;
};

template <>
struct FieldCodec<AxisFlags> {
    static void read(const Json& j, AxisFlags& v, FieldReader& r);
    static Json write(const AxisFlags& v) { return Json::array({v.x, v.y, v.z}); }
};

class PhysicsBody : public Component {
public:
    static constexpr const char* className = "PhysicsBody";
    static void describe(ClassBuilder<PhysicsBody>& c);

    float drag = 0;
    bool isKinematic = false;
    AxisFlags freezePosition;
    bool freezeRotation = false;
    bool useGravity = false;
    Vec3 velocity{0.0f};

    void addForce(const Vec3& force) { force_ += force; }
    // Freezes every position axis and the rotation.
    void freezeAll() {
        freezePosition = {true, true, true};
        freezeRotation = true;
    }
    // Advances the body by one physics step of `dt` seconds.
    void integrate(float dt);

protected:
    void attached() override;
    void detaching() override;

private:
    Vec3 force_{0.0f};
};

} // namespace paddock
