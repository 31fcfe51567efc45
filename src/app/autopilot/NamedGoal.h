// Where to go for what the shown objective names, checkpoints aside (the chain's to follow: a named thing
// goes before the active checkpoint only when the objective names it first, as the foals before home).
// Open trigger volumes of named kinds come first (the gate once it opens, the finish line, a foal to
// walk into), then the other named things on show; each
// group in the order the objective names them, the nearest first. A thing already met (walked into,
// come up to) is passed over while it stays near: a foal that follows is led, not sought again; met
// things are sought again only when nothing else is on offer (the cat, resting close by). A thing on
// the move is met on its track, waiting at the point of it nearest (the runaway's patrol, the lion
// coming on); a solid thing is approached to arm's length; a shut volume (the closed gate) is no goal.
#pragma once

#include "app/autopilot/MotionMemory.h"
#include "app/autopilot/ObjectiveWords.h"

#include <optional>
#include <set>

namespace paddock {

struct NamedGoal {
    Vec3 point{0.0f};
    bool stay = false;             // already where it should wait
    bool beforeCheckpoint = false; // the objective names it before the active checkpoint it names
};

class NamedGoals {
public:
    static constexpr float kArmsLength = 1.5f; // ground gap kept to a solid thing approached
    static constexpr float kTouch = 1.0f;      // this near a thing without a volume is up to it
    static constexpr float kOnTrack = 0.5f;    // this near the waiting point counts as there
    static constexpr float kLeftFrom = 4.5f;   // a met thing resting this far off has left

    // Notes what the body meets in this look and picks the goal.
    std::optional<NamedGoal> pick(const Sight& sight, const ObjectiveWords& words,
                                  const MotionMemory& memory);
    void clear() { met_.clear(); }

private:
    std::set<const SceneObject*> met_;
};

} // namespace paddock
