// The camera's view and its projection to window pixels.
#include "platform/components/CameraView.h"

#include "platform/components/Camera.h"
#include "platform/scene/World.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace paddock {

// Turns the active camera, or a fallback pose, into view and projection matrices, and uses them to
// place world points in window pixels. viewOf passes the camera's angle through
// verticalFieldOfView first, so 60 degrees in a square window becomes about 91.5. toScreen needs
// the same width and height the ViewSetup was built for, since the aspect is already in its
// projection. groundInView uses no matrices, just an object's position and forward.
float verticalFieldOfView(float fieldOfView, float aspect) {
    const float vertical = std::clamp(fieldOfView, 1.0f, 179.0f);
    // The negated test also catches a NaN aspect, which would otherwise reach the division below.
    if (!(aspect > 0) || aspect >= kDesignAspect) return vertical;
    // The horizontal half-angle at 16:9, spread over the narrower window's height.
    const float halfWidth = std::tan(glm::radians(vertical) / 2) * kDesignAspect;
    return std::min(glm::degrees(2 * std::atan(halfWidth / aspect)), 179.0f);
}

ViewSetup viewOf(const World& world, int width, int height) {
    ViewSetup v;
    // A window of zero height would divide by zero, so both sides count as at least one pixel.
    const float aspect = static_cast<float>(std::max(width, 1)) / static_cast<float>(std::max(height, 1));
    float fov = 60, nearPlane = 0.3f, farPlane = 500;
    Vec3 eye{0, 3, -8}, forward{0, -0.3f, 1}, up = kUp;
    if (const Camera* camera = activeCamera(world)) {
        const SceneObject& o = camera->object();
        eye = o.position();
        forward = o.forward();
        up = o.up();
        fov = camera->fieldOfView;
        nearPlane = camera->nearClipPlane;
        farPlane = camera->farClipPlane;
    } else {
        static const TagId animal{"Animal"};
        if (const SceneObject* horse = world.findWithTag(animal)) {
            eye = horse->position() - horse->forward() * 7.0f + Vec3{0, 3.5f, 0};
            forward = horse->position() + Vec3{0, 1, 0} - eye;
        }
    }
    v.eye = eye;
    v.forward = glm::normalize(forward);
    v.verticalFov = verticalFieldOfView(fov, aspect);
    // The scene is left-handed (+x to the right of +z); glm's view is right-handed, so x is mirrored.
    v.view = glm::scale(glm::mat4(1), Vec3{-1, 1, 1}) * glm::lookAt(eye, eye + v.forward, up);
    // The far plane stays beyond the near one, as equal planes would make the projection divide by
    // zero.
    v.projection = glm::perspective(glm::radians(v.verticalFov), aspect, std::max(nearPlane, 0.01f),
                                    std::max(farPlane, nearPlane + 0.1f));
    return v;
}

std::optional<ScreenPoint> toScreen(const ViewSetup& view, const Vec3& point, int width, int height) {
    const glm::vec4 clip = view.projection * view.view * glm::vec4(point, 1);
    // Tested before the divisions by w below, which would mirror a point behind the eye into the
    // window.
    if (clip.w <= 0 || clip.z < -clip.w) return std::nullopt; // behind the eye, or nearer than the near plane
    ScreenPoint s;
    s.x = (clip.x / clip.w * 0.5f + 0.5f) * static_cast<float>(width);
    s.y = (0.5f - clip.y / clip.w * 0.5f) * static_cast<float>(height);
    s.distance = glm::distance(point, view.eye);
    return s;
}

Vec3 groundInView(const SceneObject& camera, float groundY, const Vec3& otherwise) {
    const Vec3 from = camera.position(), along = camera.forward();
    if (along.y > -1e-3f || from.y <= groundY) return otherwise;
    // From 10 above the ground with along.y at -0.5, the ray runs 20 units.
    return from + along * ((groundY - from.y) / along.y);
}

} // namespace paddock
