// Axis movement of the controlled object on the x/z plane.
#include "platform/backend/sdl2/DirectMovement.h"

#include "platform/Engine.h"

#include <glm/geometric.hpp>

namespace paddock {

void DirectMovement::apply(Engine& engine, const ControlledObject& controlled, float unscaledDt) {
    Vec3 step{engine.input().getAxis("Horizontal"), 0.0f, engine.input().getAxis("Vertical")};
    if (step.x == 0.0f && step.z == 0.0f) return;
    if (glm::length(step) > 1.0f) step = glm::normalize(step); // diagonals are no faster
    SceneObject* target = controlled ? controlled(engine) : nullptr;
    if (!target) return;
    target->translate(step * (kUnitsPerSecond * unscaledDt * engine.time().timeScale()));
}

} // namespace paddock
