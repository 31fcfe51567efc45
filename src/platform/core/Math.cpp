// Euler conversions and interpolation helpers.
#include "platform/core/Math.h"

#include <glm/gtx/euler_angles.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace paddock {
namespace {

// Converts between Euler degrees and quaternions, and turns, moves and blends vectors and
// rotations by bounded amounts. The two Euler conversions share one matrix order, so eulerFromQuat
// can read its angles back from single matrix entries before wrapDegrees folds them into one turn.
// The stepping helpers return the target itself once it is within reach, so repeated calls arrive
// instead of circling it. No function keeps state between calls.
float wrapDegrees(float d) {
    float w = std::fmod(d, 360.0f);
    if (w < 0) w += 360.0f;
    // A tiny negative angle such as -0.00001 becomes about 360 in the addition above; folding both
    // ends to 0 keeps the result below 360 and hides rounding noise.
    if (w >= 359.99995f || std::fabs(w) < 0.00005f) w = 0.0f;
    return w;
}

} // namespace

Quat quatFromEuler(const Vec3& degrees) {
    const Vec3 r = glm::radians(degrees);
    // glm takes yaw first, then pitch, then roll, hence y, x, z.
    return glm::normalize(Quat(glm::eulerAngleYXZ(r.y, r.x, r.z)));
}

Vec3 eulerFromQuat(const Quat& q) {
    // The matrix is Ry * Rx * Rz; glm indexes it [column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // These two entries are cos(x)sin(z) and cos(x)cos(z), so their hypotenuse is |cos(x)|. As it
    // is never negative, pitch comes out between -90 and 90 before wrapping: a pitch of 100 reads
    // back as 80, with yaw and roll each turned by 180.
    const float cosX = std::hypot(m[0][1], m[1][1]);
    const float x = std::atan2(-m[2][1], cosX);
    float y = 0, z = 0;
    if (cosX > 1e-4f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down, yaw and roll turn about one axis: all of it is yaw, as a designer
        // writes a top-down camera (90, y, 0), rather than two large angles that cancel.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {wrapDegrees(glm::degrees(x)), wrapDegrees(glm::degrees(y)), wrapDegrees(glm::degrees(z))};
}

Quat angleAxis(float degrees, const Vec3& axis) {
    // The axis may have any length but zero, since it is normalized without a test.
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

Quat lookRotation(const Vec3& forward, const Vec3& up) {
    if (glm::length(forward) < 1e-6f) return Quat(1, 0, 0, 0);
    const Vec3 f = glm::normalize(forward);
    Vec3 r = glm::cross(up, f);
    if (glm::length(r) < 1e-6f) r = glm::cross(Vec3(0, 0, -1) * glm::sign(f.y), f);
    r = glm::normalize(r);
    // f and r are square to each other and of unit length, so u needs no normalizing; swapping the
    // operands would flip it.
    const Vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f); // columns: x = right, y = up, z = forward
    return glm::normalize(glm::quat_cast(m));
}

Vec3 lerp(const Vec3& a, const Vec3& b, float t) {
    return glm::mix(a, b, std::clamp(t, 0.0f, 1.0f));
}

Vec3 slerpVectors(const Vec3& a, const Vec3& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float la = glm::length(a), lb = glm::length(b);
    if (la < 1e-6f || lb < 1e-6f) return glm::mix(a, b, t);
    const Vec3 da = a / la, db = b / lb;
    // Rounding can push the dot product just past 1, where acos gives NaN.
    const float dot = std::clamp(glm::dot(da, db), -1.0f, 1.0f);
    const float theta = std::acos(dot) * t;
    // What is left of db after removing its part along da is square to da, so cosine and sine of
    // theta sweep from one to the other. From (2,0,0) to (0,4,0) at t = 0.5 the turn is 45 degrees
    // and the length 3, about (2.12, 2.12, 0). For opposite directions nothing is left, and da is
    // kept.
    Vec3 rel = db - da * dot;
    const Vec3 dir =
        glm::length(rel) < 1e-6f ? da : da * std::cos(theta) + glm::normalize(rel) * std::sin(theta);
    return dir * glm::mix(la, lb, t);
}

Vec3 moveTowards(const Vec3& from, const Vec3& to, float maxStep) {
    const Vec3 d = to - from;
    const float len = glm::length(d);
    if (len <= maxStep || len < 1e-9f) return to;
    return from + d / len * maxStep;
}

float angleBetween(const Quat& a, const Quat& b) {
    // q and -q are the same rotation, so the sign is dropped to measure the shorter way round;
    // acos then gives half the angle, at most 90 degrees.
    const float d = std::min(std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return glm::degrees(2.0f * std::acos(d));
}

Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    const float angle = angleBetween(from, to);
    if (angle < 1e-4f) return to;
    // With 90 degrees to go and 30 allowed, t is 1/3; the cap at 1 stops it passing the target.
    return glm::slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

Vec3 rotateTowards(const Vec3& current, const Vec3& target, float maxRadians) {
    const float length = glm::length(current);
    if (length < 1e-6f || glm::length(target) < 1e-6f) return current;
    const Vec3 from = current / length;
    const Vec3 to = glm::normalize(target);
    const float angle = std::acos(std::clamp(glm::dot(from, to), -1.0f, 1.0f));
    if (angle <= maxRadians) return to * length;
    Vec3 axis = glm::cross(from, to);
    if (glm::length(axis) < 1e-6f) {
        // Straight behind: any axis square to `from` will do; turn level where that is possible.
        axis = std::fabs(glm::dot(kUp, from)) < 0.999f ? kUp : kRight;
    }
    return glm::angleAxis(maxRadians, glm::normalize(axis)) * from * length;
}

Vec3 rotateAbout(const Vec3& v, const Vec3& axis, float radians) {
    // An axis without length has no direction to normalize, so the vector comes back unturned.
    if (glm::length(axis) < 1e-9f) return v;
    return glm::angleAxis(radians, glm::normalize(axis)) * v;
}

bool samePosition(const Vec3& a, const Vec3& b) {
    return glm::distance(a, b) < 0.00001f;
}

float distance(const Vec3& a, const Vec3& b) {
    return glm::distance(a, b);
}

std::string toLogText(const Quat& q) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.5f, %.5f, %.5f, %.5f)", q.x, q.y, q.z, q.w);
    return buf;
}

std::string toLogText(const Vec3& v) {
    char buf[80];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
    return buf;
}

std::string toLogText(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the end has to come from result.ptr.
    return std::string(buffer, result.ptr);
}

} // namespace paddock
