// Where the autopilot heads in the world: water or food when their bar runs low and a volume of that kind
// is on show, else the nearest active checkpoint the level puts in front of the player.
#pragma once

#include "app/autopilot/Sight.h"

#include <optional>

namespace paddock {

// Below this fill a bar counts as running low.
inline constexpr float kLowBar = 0.35f;

std::optional<Vec3> worldGoal(const Sight& sight);

} // namespace paddock
