// Picking the volume to head for.
#include "app/autopilot/WorldGoal.h"

#include <glm/geometric.hpp>

namespace paddock {
namespace {

std::optional<Vec3> nearest(const Sight& sight, const std::string& tag) {
    std::optional<Vec3> best;
    float bestDistance = 0;
    for (const SeenVolume& v : sight.triggers) {
        if (v.tag != tag) continue;
        const float d = glm::length(v.center - sight.bodyPosition);
        if (!best || d < bestDistance) {
            best = v.center;
            bestDistance = d;
        }
    }
    return best;
}

} // namespace

std::optional<Vec3> worldGoal(const Sight& sight) {
    if (!sight.hasBody) return std::nullopt;
    if (sight.barFill("stamina") < kLowBar)
        if (auto water = nearest(sight, "water")) return water;
    if (sight.barFill("hunger") < kLowBar)
        if (auto food = nearest(sight, "meat")) return food;
    return nearest(sight, "CP");
}

} // namespace paddock
