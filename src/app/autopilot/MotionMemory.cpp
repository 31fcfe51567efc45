// Tracks of drawn things.
#include "app/autopilot/MotionMemory.h"

#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace paddock {
namespace {

float groundDistance(const Vec3& a, const Vec3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// The point of the segment a-b nearest p, on the ground.
Vec3 nearestOnSegment(const Vec3& a, const Vec3& b, const Vec3& p) {
    const float dx = b.x - a.x, dz = b.z - a.z;
    const float length2 = dx * dx + dz * dz;
    // A thing standing still leaves equal places one after the other; without this the division
    // below would be by zero.
    if (length2 < 1e-8f) return a;
    // The share of the way from a to b, held to the segment's ends. With a at (0, 0), b at (4, 0)
    // and p at (1, 3), t is 4 / 16 = 0.25 and the point is (1, 0).
    const float t = std::clamp(((p.x - a.x) * dx + (p.z - a.z) * dz) / length2, 0.0f, 1.0f);
    return a + (b - a) * t;
}

} // namespace

void MotionMemory::see(const Sight& sight, double now) {
    std::set<const SceneObject*> seen;
    for (const SeenObject& o : sight.shown) {
        const SceneObject* who = o.object.get();
        if (!who) continue;
        seen.insert(who);
        std::deque<Place>& places = tracks_[who];
        places.push_back({now, o.position});
        while (!places.empty() && now - places.front().at > kKeep)
            places.pop_front();
    }
    // The keys are bare addresses and are only compared, never followed. A thing that drops out of
    // view starts a fresh track when it returns.
    std::erase_if(tracks_, [&](const auto& entry) { return !seen.contains(entry.first); });
}

const std::deque<MotionMemory::Place>* MotionMemory::track(const SeenObject& o) const {
    const auto it = tracks_.find(o.object.get());
    return it == tracks_.end() || it->second.empty() ? nullptr : &it->second;
}

bool MotionMemory::moving(const SeenObject& o) const {
    const std::deque<Place>* places = track(o);
    if (!places) return false;
    const Place& last = places->back();
    // Each recent place is held against the latest one, not just the oldest, so a thing that
    // swings out and back still counts: x of 0, 0.7 and 0.1 within a second gives a gap of 0.6.
    for (const Place& p : *places)
        if (last.at - p.at <= kMovingSpan && groundDistance(p.position, last.position) > kMovingFrom)
            return true;
    return false;
}

Vec3 MotionMemory::nearestOnTrack(const SeenObject& o, const Vec3& from) const {
    const std::deque<Place>* places = track(o);
    if (!places) return o.position;
    // Starting from the latest place gives an answer for a track of one place, which has no
    // segments to try.
    Vec3 best = places->back().position;
    for (std::size_t i = 1; i < places->size(); ++i) {
        const Vec3 p = nearestOnSegment((*places)[i - 1].position, (*places)[i].position, from);
        if (groundDistance(p, from) < groundDistance(best, from)) best = p;
    }
    return best;
}

} // namespace paddock
