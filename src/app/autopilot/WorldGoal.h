// Where the autopilot heads in the world: water or food when their bar runs low and a volume of that kind
// is on show; else the nearest checkpoint (the volume the arrow points at) it has not stood in since the
// level last moved on; else the other marked spot not tried yet that came into view last, the nearest of
// those. Hazards are never goals, and spots beyond sight are left out.
#pragma once

#include "app/autopilot/PlaceMemory.h"
#include "app/autopilot/Sight.h"

#include <optional>

namespace paddock {

// Below this fill a bar counts as running low.
inline constexpr float kLowBar = 0.35f;
// Metres within which the autopilot takes a volume for one it can see and reach.
inline constexpr float kSightRange = 100.0f;

struct Goal {
    Vec3 point{0.0f};
    bool asked = false; // a need or a checkpoint, which the level asks for; false for a spot tried on chance
};

std::optional<Goal> worldGoal(const Sight& sight, const PlaceMemory& memory);

} // namespace paddock
