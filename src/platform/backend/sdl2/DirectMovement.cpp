// Axis movement of the player object on the x/z plane.
#include "platform/backend/sdl2/DirectMovement.h"

#include "platform/Engine.h"

#include <glm/geometric.hpp>

namespace paddock {

SceneObject* DirectMovement::controlled(Engine& engine) {
    static const TagId player{"Player"};
    static const TagId animal{"Animal"};
    if (SceneObject* o = engine.world().findWithTag(player)) return o;
    return engine.world().findWithTag(animal);
}

void DirectMovement::apply(Engine& engine, float unscaledDt) {
    Vec3 step{engine.input().getAxis("Horizontal"), 0.0f, engine.input().getAxis("Vertical")};
    if (step.x == 0.0f && step.z == 0.0f) return;
    if (glm::length(step) > 1.0f) step = glm::normalize(step); // diagonals are no faster
    SceneObject* target = controlled(engine);
    if (!target) return;
    target->translate(step * (kUnitsPerSecond * unscaledDt * engine.time().timeScale()));
}

} // namespace paddock
