// A Detour path and its straight corners, from the nearest mesh points of the body and the goal.
#include "app/autopilot/NavRoute.h"

#include "platform/navigation/NavigationWorld.h"

#include <DetourNavMeshQuery.h>

#include <cmath>

namespace paddock {
namespace {

constexpr int kMaxPolys = 256;
constexpr int kMaxCorners = 8;
constexpr float kReached = 1.0f; // a corner this close on the ground is passed

} // namespace

Vec3 nextCorner(const NavigationWorld& navigation, const Vec3& from, const Vec3& goal) {
    if (!navigation.hasMesh()) return goal;
    const auto start = navigation.nearest(from);
    const auto end = navigation.nearest(goal);
    if (!start || !end) return goal;
    dtPolyRef polys[kMaxPolys];
    int polyCount = 0;
    dtNavMeshQuery& query = navigation.query();
    if (dtStatusFailed(query.findPath(start->poly, end->poly, &start->position.x, &end->position.x,
                                      &navigation.filter(), polys, &polyCount, kMaxPolys)) ||
        polyCount == 0)
        return goal;
    float corners[kMaxCorners * 3];
    unsigned char flags[kMaxCorners];
    dtPolyRef cornerPolys[kMaxCorners];
    int cornerCount = 0;
    if (dtStatusFailed(query.findStraightPath(&start->position.x, &end->position.x, polys, polyCount, corners,
                                              flags, cornerPolys, &cornerCount, kMaxCorners)))
        return goal;
    for (int i = 0; i < cornerCount; ++i) {
        const Vec3 corner{corners[3 * i], corners[3 * i + 1], corners[3 * i + 2]};
        if (std::hypot(corner.x - from.x, corner.z - from.z) > kReached) {
            // The last corner is the mesh point nearest the goal: head for the goal itself there.
            return i == cornerCount - 1 ? goal : corner;
        }
    }
    return goal;
}

} // namespace paddock
