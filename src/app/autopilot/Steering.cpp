// Turn, go, back off.
#include "app/autopilot/Steering.h"

#include "platform/services/Input.h"

#include <algorithm>
#include <cmath>

namespace paddock {
namespace {

constexpr double kCheckEvery = 1.0;          // seconds between progress checks
constexpr float kLeastProgress = 0.5f;       // metres a going body covers between checks
constexpr double kBackOffFor = 0.8;          // seconds of backing off
constexpr float kTurnOnTheSpotWithin = 2.0f; // metres

} // namespace

void Steering::steer(Input& input, const Vec3& body, const Vec3& forward, const Vec3& goal, double now) {
    if (now < backOffUntil_) {
        input.setAxis("Vertical", -1);
        input.setAxis("Horizontal", backOffs_ % 2 ? 1.0f : -1.0f);
        return;
    }
    const float dx = goal.x - body.x, dz = goal.z - body.z;
    // The signed turn from the heading to the goal on the ground, positive to the right (+x of +z).
    const float heading = std::atan2(forward.x, forward.z);
    float turn = std::atan2(dx, dz) - heading;
    while (turn > 3.14159265f)
        turn -= 6.2831853f;
    while (turn < -3.14159265f)
        turn += 6.2831853f;
    input.setAxis("Horizontal", std::clamp(turn * 2.0f, -1.0f, 1.0f));
    const bool facing = std::abs(turn) < 0.6f;
    // Close to the goal a body that does not face it turns on the spot rather than circle round it.
    const bool close = std::hypot(dx, dz) < kTurnOnTheSpotWithin;
    input.setAxis("Vertical", facing ? 1.0f : close ? 0.0f : 0.3f);

    if (lastCheck_ < 0 || now - lastCheck_ >= kCheckEvery) {
        const float moved = std::hypot(body.x - lastPlace_.x, body.z - lastPlace_.z);
        if (lastCheck_ >= 0 && facing && moved < kLeastProgress) {
            backOffUntil_ = now + kBackOffFor;
            ++backOffs_;
        }
        lastPlace_ = body;
        lastCheck_ = now;
    }
}

void Steering::stop(Input& input) {
    input.setAxis("Vertical", 0);
    input.setAxis("Horizontal", 0);
    lastCheck_ = -1;
}

} // namespace paddock
