// Counting the time inside each marked volume and forgetting when the level's offer changes.
#include "app/autopilot/PlaceMemory.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace paddock {
namespace {

bool counted(const SeenVolume& v) {
    return v.marker || v.tag == "CP";
}

} // namespace

// Tag and ground position to a tenth of a metre, height left out: a centre at x 1.26, z 4 gives
// "@13,40" after the tag. Tiny shifts mostly keep the key, but a volume that really moves becomes
// a new one.
std::string PlaceMemory::key(const SeenVolume& v) {
    const auto tenths = [](float f) { return std::to_string(std::lround(f * 10)); };
    return v.tag + '@' + tenths(v.center.x) + ',' + tenths(v.center.z);
}

// What the level offers the player now: the marked volumes, the objective list and the body.
std::string PlaceMemory::offer(const Sight& sight) {
    std::vector<std::string> parts;
    for (const SeenVolume& v : sight.triggers)
        if (counted(v)) parts.push_back(key(v));
    // Sorted so that the same volumes listed in another order do not look like a change. The
    // objective texts keep their order, so reordering those does count.
    std::sort(parts.begin(), parts.end());
    for (const std::string& c : sight.choices)
        parts.push_back('|' + c);
    parts.push_back(std::to_string(reinterpret_cast<std::uintptr_t>(sight.bodyId)));
    std::string out;
    for (const std::string& p : parts)
        out += p + ';';
    return out;
}

void PlaceMemory::look(const Sight& sight, double now) {
    const double step = last_ < 0 ? 0 : now - last_;
    last_ = now;
    std::map<std::string, double> shown;
    for (const SeenVolume& v : sight.triggers)
        if (counted(v)) {
            const std::string k = key(v);
            const auto it = shown_.find(k);
            // Only volumes on show now are carried over, so one that goes and comes back gets a
            // new time.
            shown[k] = it == shown_.end() ? now : it->second;
        }
    shown_ = std::move(shown);
    // Comes before the counting below, so the time of this step already belongs to the new offer.
    if (std::string o = offer(sight); o != offer_) {
        offer_ = std::move(o);
        forget();
    }
    if (!sight.hasBody) return;
    for (const SeenVolume& v : sight.triggers) {
        if (!counted(v) || !v.covers(sight.bodyPosition)) continue;
        const std::string k = key(v);
        // Time adds up over separate stays until forget: three looks inside at steps of 0.5 s
        // reach 1.5 and make a visit.
        if ((stayed_[k] += step) >= kStayFor) visited_.insert(k);
    }
}

bool PlaceMemory::lingered(const Vec3& point, const Sight& sight, double now) {
    // Runs on its own clock, because look moves last_ on separately. The first call after a
    // restart adds no time.
    const double step = lingerLast_ < 0 ? 0 : now - lingerLast_;
    lingerLast_ = now;
    // The extra sign keeps a goal point apart from an untagged volume at the same spot, since both
    // share visited_ and stayed_.
    const std::string k = "@" + key(SeenVolume{"", point, Vec3(0.0f)});
    if (visited_.contains(k)) return true;
    if (!sight.hasBody || std::hypot(sight.bodyPosition.x - point.x, sight.bodyPosition.z - point.z) > kNear)
        return false;
    if ((stayed_[k] += step) < kStayFor) return false;
    visited_.insert(k);
    return true;
}

double PlaceMemory::shownSince(const SeenVolume& v) const {
    const auto it = shown_.find(key(v));
    return it == shown_.end() ? 0 : it->second;
}

// Clearing the clocks matters too: the first look of the new attempt would otherwise count the
// time since the last look of the old one as a stay.
void PlaceMemory::restart() {
    forget();
    shown_.clear();
    offer_.clear();
    last_ = -1;
    lingerLast_ = -1;
}

void PlaceMemory::forget() {
    visited_.clear();
    stayed_.clear();
}

} // namespace paddock
