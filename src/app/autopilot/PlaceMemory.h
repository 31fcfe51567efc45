// Where the body has been: the marked volumes it has stood in for a moment. A player walks into a marked
// spot and, when nothing comes of it, tries the next one; once the level moves on (a marked volume shows or
// goes, the objective list changes, the player takes another body) every spot is worth a new try. It also
// keeps when each volume came into view: a spot that has just appeared is most likely the next step.
#pragma once

#include "app/autopilot/Sight.h"

#include <map>
#include <set>
#include <string>

namespace paddock {

class PlaceMemory {
public:
    static constexpr double kStayFor = 1.5; // game seconds inside a volume that count as a visit
    static constexpr float kNear = 2.0f;    // metres on the ground from a goal point that count as at it

    // Notes the body's place at game time `now`.
    void look(const Sight& sight, double now);
    bool visited(const SeenVolume& v) const { return visited_.contains(key(v)); }
    // Notes the body standing near `point` (a goal without a marked volume) at game time `now`, and
    // whether it has stood there long enough since the level last moved on: nothing comes of going there.
    bool lingered(const Vec3& point, const Sight& sight, double now);
    // Game time the volume came into view (the latest time, if it went away in between).
    double shownSince(const SeenVolume& v) const;
    // Forgets the visits.
    void forget();
    // Forgets everything, for a new attempt at a level.
    void restart();

private:
    static std::string key(const SeenVolume& v);
    static std::string offer(const Sight& sight);

    std::set<std::string> visited_;
    std::map<std::string, double> stayed_; // seconds inside, by volume
    std::map<std::string, double> shown_;  // game time it came into view, by volume
    std::string offer_;
    double last_ = -1;
    double lingerLast_ = -1;
};

} // namespace paddock
