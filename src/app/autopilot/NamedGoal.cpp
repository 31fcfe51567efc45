// Choosing among the things the objective names.
#include "app/autopilot/NamedGoal.h"

#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace paddock {
namespace {

const std::string kCheckpointTag = "CP";

float groundDistance(const Vec3& a, const Vec3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// The ground distance at which the body is up to `o`.
float reach(const SeenObject& o) {
    if (!o.volumeOn) return NamedGoals::kTouch;
    return std::max(o.halfExtents.x, o.halfExtents.z) + (o.trigger ? 0.0f : NamedGoals::kArmsLength);
}

bool upTo(const SeenObject& o, const Vec3& body) {
    if (o.trigger)
        return std::abs(o.position.x - body.x) <= o.halfExtents.x &&
               std::abs(o.position.z - body.z) <= o.halfExtents.z;
    return groundDistance(o.position, body) <= reach(o);
}

} // namespace

std::optional<NamedGoal> NamedGoals::pick(const Sight& sight, const ObjectiveWords& words,
                                          const MotionMemory& memory) {
    if (!sight.hasBody || words.empty()) return std::nullopt;
    const Vec3& body = sight.bodyPosition;
    // The place of the active checkpoints in the objective; an unnamed one goes before everything.
    int checkpointPlace = -1;
    bool unnamedCheckpoint = false;
    const SeenObject* best = nullptr;
    std::tuple<bool, bool, int, float> bestKey{};
    for (const SeenObject& o : sight.shown) {
        const int place = words.placeOf(o);
        const bool checkpoint = o.tag == kCheckpointTag && o.trigger;
        if (checkpoint) {
            if (place < 0)
                unnamedCheckpoint = true;
            else if (checkpointPlace < 0 || place < checkpointPlace)
                checkpointPlace = place;
        }
        // Checkpoints are the checkpoint chain's to follow; a shut volume is no goal yet.
        if (place < 0 || checkpoint || (o.hasVolume && !o.volumeOn)) continue;
        const SceneObject* who = o.object.get();
        if (upTo(o, body))
            met_.insert(who);
        else if (met_.contains(who) && !memory.moving(o) && groundDistance(o.position, body) >= kLeftFrom)
            met_.erase(who);
        // Unmet before met, open volumes before other things, then the objective's order, then nearness.
        const std::tuple<bool, bool, int, float> key{met_.contains(who), !o.trigger, place,
                                                     groundDistance(o.position, body)};
        if (!best || key < bestKey) {
            best = &o;
            bestKey = key;
        }
    }
    if (!best) return std::nullopt;
    NamedGoal goal;
    goal.beforeCheckpoint = !unnamedCheckpoint && checkpointPlace >= 0 && !std::get<0>(bestKey) &&
                            std::get<2>(bestKey) < checkpointPlace;
    const bool near = !best->trigger && best->volumeOn && upTo(*best, body);
    if (memory.moving(*best)) {
        goal.point = memory.nearestOnTrack(*best, body);
        goal.stay = near || groundDistance(goal.point, body) <= kOnTrack;
    } else {
        goal.point = best->position;
        goal.stay = near;
    }
    return goal;
}

} // namespace paddock
