// Vector maths for the game: glm types under short names, plus the Euler-angle and interpolation helpers
// the game uses. y is up, +z is forward, and a positive turn about up carries +z towards +x.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>

namespace paddock {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kRight{1, 0, 0};

// Euler degrees applied as z, then x, then y (roll, pitch, yaw), the way level designers enter them.
Quat quatFromEuler(const Vec3& degrees);
// Inverse of quatFromEuler, each angle in [0, 360); looking straight up or down, the roll reads 0.
Vec3 eulerFromQuat(const Quat& q);
Quat angleAxis(float degrees, const Vec3& axis);
// The rotation whose forward is `forward` and whose up is as close to `up` as possible.
Quat lookRotation(const Vec3& forward, const Vec3& up = kUp);

Vec3 lerp(const Vec3& a, const Vec3& b, float t);         // t clamped to 0..1
Vec3 slerpVectors(const Vec3& a, const Vec3& b, float t); // direction and length separately
Vec3 moveTowards(const Vec3& from, const Vec3& to, float maxStep);
Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees);
// `current` turned towards the direction of `target` by at most `maxRadians`, keeping its length. A target
// straight behind turns about the world up (or, for a vertical `current`, about the world right).
Vec3 rotateTowards(const Vec3& current, const Vec3& target, float maxRadians);
// `v` turned about `axis` by `radians` (right-handed: a positive turn about up carries +z towards +x).
Vec3 rotateAbout(const Vec3& v, const Vec3& axis, float radians);
// Equal within 0.00001, as positions are compared in play.
bool samePosition(const Vec3& a, const Vec3& b);
float angleBetween(const Quat& a, const Quat& b); // degrees
float distance(const Vec3& a, const Vec3& b);

// The text form of a quaternion in debug log lines: "(x, y, z, w)" with five decimals.
std::string toLogText(const Quat& q);
std::string toLogText(const Vec3& v);
// The shortest text that reads back as the same float ("0.05", "1.0000001", "1").
std::string toLogText(float value);

} // namespace paddock
