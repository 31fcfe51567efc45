// Where to go when the objective names what to go for: an open volume of a kind it names first (the
// finish line, the gate once it opens), else the nearest drawn thing of the first kind it names that is
// on show (the dust spots, then the cat). A thing on the move is met on its track: the autopilot waits
// at the point of the track nearest it (the runaway's patrol, the lion coming on). A solid thing is
// approached to arm's length; a thing with a shut volume (the closed gate) is no goal yet.
#pragma once

#include "app/autopilot/MotionMemory.h"
#include "app/autopilot/ObjectiveWords.h"

#include <optional>

namespace paddock {

struct NamedGoal {
    Vec3 point{0.0f};
    bool stay = false; // already where it should wait
};

std::optional<NamedGoal> namedGoal(const Sight& sight, const ObjectiveWords& words,
                                   const MotionMemory& memory);

} // namespace paddock
