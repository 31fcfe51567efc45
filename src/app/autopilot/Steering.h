// Steering the body the motor drives toward a point with the movement axes: turn toward it with
// Horizontal, go with Vertical, and when the body stops moving while it should go, back off turning for
// a moment.
#pragma once

#include "platform/core/Math.h"

namespace paddock {

class Input;

class Steering {
public:
    // Sets the axes for one frame at game time `now` (seconds).
    void steer(Input& input, const Vec3& body, const Vec3& forward, const Vec3& goal, double now);
    void stop(Input& input);

private:
    Vec3 lastPlace_{0.0f};
    double lastCheck_ = -1;
    double backOffUntil_ = -1;
    int backOffs_ = 0;
};

} // namespace paddock
