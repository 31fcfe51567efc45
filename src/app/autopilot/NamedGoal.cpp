// Choosing among the things the objective names.
#include "app/autopilot/NamedGoal.h"

#include <algorithm>
#include <cmath>

namespace paddock {
namespace {

constexpr float kArmsLength = 1.5f; // ground gap kept to a solid thing approached
constexpr float kOnTrack = 0.5f;    // this near the waiting point counts as there

float groundDistance(const Vec3& a, const Vec3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

float reach(const SeenObject& o) {
    return std::max(o.halfExtents.x, o.halfExtents.z) + kArmsLength;
}

} // namespace

std::optional<NamedGoal> namedGoal(const Sight& sight, const ObjectiveWords& words,
                                   const MotionMemory& memory) {
    if (!sight.hasBody || words.empty()) return std::nullopt;
    const Vec3& body = sight.bodyPosition;
    const SeenObject* volume = nullptr; // the nearest open trigger volume of a named kind
    const SeenObject* thing = nullptr;  // the nearest of the first named kind on show
    int thingPlace = 0;
    for (const SeenObject& o : sight.shown) {
        const int place = words.placeOf(o);
        if (place < 0 || (o.hasVolume && !o.volumeOn)) continue;
        const float d = groundDistance(o.position, body);
        if (o.trigger) {
            if (!volume || d < groundDistance(volume->position, body)) volume = &o;
        } else if (!thing || place < thingPlace ||
                   (place == thingPlace && d < groundDistance(thing->position, body))) {
            thing = &o;
            thingPlace = place;
        }
    }
    if (volume) return NamedGoal{volume->position, false};
    if (!thing) return std::nullopt;
    const bool solid = thing->volumeOn;
    const bool within = solid && groundDistance(thing->position, body) <= reach(*thing);
    if (memory.moving(*thing)) {
        const Vec3 wait = memory.nearestOnTrack(*thing, body);
        return NamedGoal{wait, within || groundDistance(wait, body) <= kOnTrack};
    }
    return NamedGoal{thing->position, within};
}

} // namespace paddock
