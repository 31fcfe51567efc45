// A small visibility graph over the widened hazard boxes, searched with Dijkstra.
#include "app/autopilot/HazardDetour.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace paddock {
namespace {

constexpr float kMargin = 1.6f; // metres kept between the body's centre and a hazard
constexpr float kCorner = 0.3f; // corners stand this far outside the widened box

struct Box {
    float minX, minZ, maxX, maxZ;
    bool holds(float x, float z) const { return x > minX && x < maxX && z > minZ && z < maxZ; }
};

// Whether the segment a-b runs through the inside of `box` (slab clipping on the ground).
bool crosses(const Box& box, const Vec3& a, const Vec3& b) {
    float t0 = 0, t1 = 1;
    const float d[2] = {b.x - a.x, b.z - a.z};
    const float p[2] = {a.x, a.z};
    const float lo[2] = {box.minX, box.minZ};
    const float hi[2] = {box.maxX, box.maxZ};
    for (int i = 0; i < 2; ++i) {
        if (std::abs(d[i]) < 1e-6f) {
            if (p[i] <= lo[i] || p[i] >= hi[i]) return false;
            continue;
        }
        float ta = (lo[i] - p[i]) / d[i], tb = (hi[i] - p[i]) / d[i];
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        if (t0 >= t1) return false;
    }
    return true;
}

float ground(const Vec3& a, const Vec3& b) {
    return std::hypot(b.x - a.x, b.z - a.z);
}

} // namespace

std::vector<SeenVolume> hazards(const Sight& sight) {
    std::vector<SeenVolume> out;
    for (const SeenVolume& v : sight.triggers)
        if (v.tag == kHazardTag) out.push_back(v);
    return out;
}

Vec3 aroundHazards(const std::vector<SeenVolume>& hazards, const Vec3& from, const Vec3& to) {
    std::vector<Box> boxes;
    for (const SeenVolume& h : hazards) {
        const Box b{h.center.x - h.halfExtents.x - kMargin, h.center.z - h.halfExtents.z - kMargin,
                    h.center.x + h.halfExtents.x + kMargin, h.center.z + h.halfExtents.z + kMargin};
        // A box the body or the goal already stands in does not bar the way: the body heads out of it.
        if (!b.holds(from.x, from.z) && !b.holds(to.x, to.z)) boxes.push_back(b);
    }
    const auto clear = [&](const Vec3& a, const Vec3& b) {
        return std::none_of(boxes.begin(), boxes.end(), [&](const Box& box) { return crosses(box, a, b); });
    };
    if (clear(from, to)) return to;

    std::vector<Vec3> nodes{from, to};
    for (const Box& b : boxes)
        for (const float x : {b.minX - kCorner, b.maxX + kCorner})
            for (const float z : {b.minZ - kCorner, b.maxZ + kCorner}) {
                const bool inside = std::any_of(boxes.begin(), boxes.end(),
                                                [&](const Box& other) { return other.holds(x, z); });
                if (!inside) nodes.push_back({x, from.y, z});
            }
    const std::size_t n = nodes.size();
    std::vector<float> distance(n, std::numeric_limits<float>::infinity());
    std::vector<std::size_t> previous(n, n);
    std::vector<bool> done(n, false);
    distance[0] = 0;
    for (std::size_t round = 0; round < n; ++round) {
        std::size_t u = n;
        for (std::size_t i = 0; i < n; ++i)
            if (!done[i] && std::isfinite(distance[i]) && (u == n || distance[i] < distance[u])) u = i;
        if (u == n || u == 1) break;
        done[u] = true;
        for (std::size_t v = 0; v < n; ++v) {
            if (done[v] || !clear(nodes[u], nodes[v])) continue;
            if (const float d = distance[u] + ground(nodes[u], nodes[v]); d < distance[v]) {
                distance[v] = d;
                previous[v] = u;
            }
        }
    }
    if (previous[1] == n) return to;
    std::size_t step = 1;
    while (previous[step] != 0)
        step = previous[step];
    return nodes[step];
}

} // namespace paddock
