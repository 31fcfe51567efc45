// What the autopilot remembers of how drawn things move: each one's places over the last seconds, so it
// can tell a thing standing from one on the move, and where the moving one's track runs.
#pragma once

#include "app/autopilot/Sight.h"

#include <deque>
#include <map>
#include <optional>

namespace paddock {

class MotionMemory {
public:
    static constexpr double kKeep = 8;         // seconds of track remembered
    static constexpr double kMovingSpan = 1;   // a thing that moved in the last this many seconds...
    static constexpr float kMovingFrom = 0.5f; // ...by more than this is on the move

    // Notes where every shown thing is at game time `now`; forgets what is no longer shown.
    void see(const Sight& sight, double now);
    void clear() { tracks_.clear(); }

    bool moving(const SeenObject& o) const;
    // The point of its remembered track nearest `from` on the ground; its place when none is known.
    Vec3 nearestOnTrack(const SeenObject& o, const Vec3& from) const;

private:
    struct Place {
        double at;
        Vec3 position;
    };
    const std::deque<Place>* track(const SeenObject& o) const;
    std::map<const SceneObject*, std::deque<Place>> tracks_;
};

} // namespace paddock
