// The way round the hazards a level marks: volumes tagged "Hazard" (quicksand, a road), which a player
// keeps out of. Gives the point to head for next so that the straight way there clears every hazard,
// each widened by a margin for the body: the shortest way over the corners of the widened boxes.
#pragma once

#include "app/autopilot/Sight.h"

#include <vector>

namespace paddock {

inline constexpr const char* kHazardTag = "Hazard";

// The hazard volumes on show.
std::vector<SeenVolume> hazards(const Sight& sight);

// Where to head for on the way from `from` to `to` on the ground; `to` itself when its way is clear or
// no way round is found.
Vec3 aroundHazards(const std::vector<SeenVolume>& hazards, const Vec3& from, const Vec3& to);

} // namespace paddock
