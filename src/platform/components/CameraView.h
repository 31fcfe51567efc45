// What the shown camera sees, as view and projection matrices, and where a point of the world lands in a
// window: the one projection the world's drawing, the labels over it and the tests share. No GL here.
// A camera's field of view is its vertical angle in a 16:9 window; a narrower window (portrait among
// them) keeps that horizontal angle and sees more above and below, a wider one keeps the vertical angle.
#pragma once

#include "platform/core/Math.h"

#include <optional>

namespace paddock {

class World;

struct ViewSetup {
    glm::mat4 view{1};
    glm::mat4 projection{1};
    Vec3 eye{0};
    Vec3 forward{0, 0, 1};
    float verticalFov = 60; // degrees, as drawn in this window
};

inline constexpr float kDesignAspect = 16.0f / 9.0f;

// The vertical angle, in degrees, drawn in a window of `aspect` (width / height) for a camera whose
// `fieldOfView` is the vertical angle at 16:9.
float verticalFieldOfView(float fieldOfView, float aspect);

// The view of the active camera for a window of this size; without a camera the view stands behind the
// horse (the object tagged "Animal").
ViewSetup viewOf(const World& world, int width, int height);

struct ScreenPoint {
    float x = 0, y = 0; // window pixels, top-left origin
    float distance = 0; // metres from the eye
};

// Where `point` lands in a window of this size, or nothing when it lies behind the camera (or on its
// near plane). A point beside or beyond the window's edges still gets its pixels.
std::optional<ScreenPoint> toScreen(const ViewSetup& view, const Vec3& point, int width, int height);

class SceneObject;
// Where the line of sight of `camera` (its forward from its position) meets the level ground at height
// `groundY`; `otherwise` when it looks level or up.
Vec3 groundInView(const SceneObject& camera, float groundY, const Vec3& otherwise);

} // namespace paddock
