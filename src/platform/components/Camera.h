// A camera: a perspective view along the object's forward. Among the enabled cameras on objects active
// in the hierarchy, the one of highest depth is what the player sees; at equal depth a camera not
// tagged "MainCamera" (an event or cutscene camera switched on) wins, then the first in scene order.
#pragma once

#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

class Camera : public Component {
public:
    static constexpr const char* className = "Camera";
    static void describe(ClassBuilder<Camera>& c) {
        c.field("fieldOfView", &Camera::fieldOfView, "vertical field of view in degrees");
        c.field("nearClipPlane", &Camera::nearClipPlane, "nearest distance drawn");
        c.field("farClipPlane", &Camera::farClipPlane, "farthest distance drawn");
        c.field("depth", &Camera::depth, "the enabled camera of highest depth is shown");
    }

    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 500;
    float depth = 0;
};

class World;
// The camera the player sees now, or nullptr when no enabled camera is active.
Camera* activeCamera(const World& world);

} // namespace paddock
