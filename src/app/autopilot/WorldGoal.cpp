// Picking the volume to head for.
#include "app/autopilot/WorldGoal.h"

#include "app/autopilot/HazardDetour.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace paddock {
namespace {

// Picks the one trigger volume to head for by trying the kinds in a fixed order and returning at
// the first that yields a point. Each step goes through nearest, which drops volumes beyond
// kSightRange, measures in all three axes and keeps the earlier one on a tie. A need with nothing
// in range falls through to the next step.
template <class Wanted>
std::optional<Vec3> nearest(const Sight& sight, Wanted wanted) {
    std::optional<Vec3> best;
    float bestDistance = 0;
    for (const SeenVolume& v : sight.triggers) {
        if (!wanted(v)) continue;
        const float d = glm::length(v.center - sight.bodyPosition);
        if (d > kSightRange) continue;
        if (!best || d < bestDistance) {
            best = v.center;
            bestDistance = d;
        }
    }
    return best;
}

std::optional<Vec3> nearestTagged(const Sight& sight, const std::string& tag) {
    return nearest(sight, [&](const SeenVolume& v) { return v.tag == tag; });
}

} // namespace

std::optional<Goal> worldGoal(const Sight& sight, const PlaceMemory& memory) {
    if (!sight.hasBody) return std::nullopt;
    if (sight.barFill("stamina") < kLowBar)
        if (auto water = nearestTagged(sight, "water")) return Goal{*water, true};
    if (sight.barFill("hunger") < kLowBar)
        if (auto food = nearestTagged(sight, "meat")) return Goal{*food, true};
    if (auto checkpoint =
            nearest(sight, [&](const SeenVolume& v) { return v.tag == "CP" && !memory.visited(v); }))
        return Goal{*checkpoint, true};
    const auto untried = [&](const SeenVolume& v) {
        return v.marker && v.tag != kHazardTag && v.tag != "water" && v.tag != "meat" && v.tag != "CP" &&
               !memory.visited(v);
    };
    // Of the spots not tried yet, the ones shown last, and of those the nearest.
    double latest = -1;
    // The range test must match the one in nearest. With a spot at 150 m shown at 20 and another
    // at 40 m shown at 12, latest becomes 12 and the near one is chosen; counting the far one
    // would give 20 and leave no goal.
    for (const SeenVolume& v : sight.triggers)
        if (untried(v) && glm::length(v.center - sight.bodyPosition) <= kSightRange)
            latest = std::max(latest, memory.shownSince(v));
    const auto newest = [&](const SeenVolume& v) { return untried(v) && memory.shownSince(v) >= latest; };
    if (auto spot = nearest(sight, newest)) return Goal{*spot, false};
    return std::nullopt;
}

} // namespace paddock
