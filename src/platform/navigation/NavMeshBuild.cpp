// The Recast pipeline for one tile: rasterise, filter, carve, erode, regions, contours, polygons, detail,
// then the Detour tile.
#include "platform/navigation/NavMeshBuild.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace paddock {
namespace {

// Set on walkable polygons near the end of the build. A default dtQueryFilter passes a polygon
// only if it shares a set bit with the include flags, so a polygon left at 0 is invisible to
// queries.
constexpr unsigned short kWalkFlag = 1;

// Frees the Recast object when it leaves scope, so each early return in buildNavMesh releases what
// was allocated up to that point.
template <class T, void (*Free)(T*)>
struct RcHolder {
    T* p;
    ~RcHolder() { Free(p); }
};

// The convex hull of points in the x-z plane, counter-clockwise (monotone chain).
std::vector<Vec3> footprint(std::vector<Vec3> points) {
    std::sort(points.begin(), points.end(),
              [](const Vec3& a, const Vec3& b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
    // Positive when o, a, b turn from +x towards +z, zero when they lie on one line.
    auto cross = [](const Vec3& o, const Vec3& a, const Vec3& b) {
        return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x);
    };
    // Room for both chains, which together can hold almost twice the points before the hull is
    // trimmed.
    std::vector<Vec3> hull(points.size() * 2);
    std::size_t k = 0;
    for (const Vec3& p : points) {
        // Popping on zero as well drops duplicates and points along an edge. An upright box
        // projects its eight corners to four pairs, and four hull points remain.
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0)
            --k;
        hull[k++] = p;
    }
    // Walks back from the second-last point, as the last one already ends the first chain. The
    // bound t keeps this pass from popping anything of that chain.
    for (std::size_t i = points.size() - 1, t = k + 1; i-- > 0;) {
        while (k >= t && cross(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    // The second chain ends on the starting point again, so that repeat is cut off. Points all on
    // one line leave just two, which the caller skips.
    hull.resize(k > 1 ? k - 1 : k);
    return hull;
}

// The twelve triangles of a box, wound so their outside faces up for the top.
void appendBoxTriangles(const NavBox& box, std::vector<float>& verts, std::vector<int>& tris) {
    // Boxes share one vertex array, so the face indices are shifted by the vertices already there:
    // the second box starts at 8.
    const int base = static_cast<int>(verts.size() / 3);
    for (const Vec3& c : box.corners()) {
        verts.push_back(c.x);
        verts.push_back(c.y);
        verts.push_back(c.z);
    }
    // Corner i has bit 0 for +x, bit 1 for +y, bit 2 for +z. Recast takes counter-clockwise seen from
    // outside as front-facing with y up, so the top is (2, 6, 7), (2, 7, 3) seen from above.
    static const int faces[12][3] = {{2, 6, 7}, {2, 7, 3}, {0, 1, 5}, {0, 5, 4}, {0, 2, 3}, {0, 3, 1},
                                     {4, 5, 7}, {4, 7, 6}, {0, 4, 6}, {0, 6, 2}, {1, 3, 7}, {1, 7, 5}};
    for (const auto& f : faces)
        for (int i : f)
            tris.push_back(base + i);
}

} // namespace

std::vector<Vec3> NavBox::corners() const {
    std::vector<Vec3> out;
    out.reserve(8);
    // The face table in appendBoxTriangles depends on this order; changing it would turn triangles
    // over and lose walkable tops. Corner 5, binary 101, is (+x, -y, +z).
    for (int i = 0; i < 8; ++i) {
        const Vec3 local((i & 1) ? halfExtents.x : -halfExtents.x, (i & 2) ? halfExtents.y : -halfExtents.y,
                         (i & 4) ? halfExtents.z : -halfExtents.z);
        out.push_back(center + rotation * local);
    }
    return out;
}

std::optional<std::string> navBoxProblem(const NavBox& box) {
    float farthest = 0;
    for (const Vec3& c : box.corners())
        for (int axis = 0; axis < 3; ++axis) {
            // Tested before the maximum is taken, because comparisons with NaN are false: std::max
            // would keep the old value and let the box pass.
            if (!std::isfinite(c[axis])) return "has a corner that is not a finite number";
            farthest = std::max(farthest, std::abs(c[axis]));
        }
    if (farthest <= NavMeshLimits::kMaxCoordinate) return std::nullopt;
    std::ostringstream text;
    text << "reaches " << farthest << " m from the origin; a navigation mesh is built within "
         << NavMeshLimits::kMaxCoordinate << " m of it";
    return text.str();
}

// Defined here because the header only forward-declares dtNavMesh. Freeing the mesh also frees its
// tile data, which it owns through DT_TILE_FREE_DATA.
void NavMeshDeleter::operator()(dtNavMesh* mesh) const {
    dtFreeNavMesh(mesh);
}

NavMeshPtr buildNavMesh(const std::vector<NavBox>& walkables, const std::vector<NavBox>& obstacles,
                        const NavMeshSettings& s) {
    // rcCalcBounds reads the first vertex unconditionally, so there must be at least one box.
    if (walkables.empty()) return nullptr;
    const auto outOfLimits = [](const NavBox& box) { return navBoxProblem(box).has_value(); };
    if (std::ranges::any_of(walkables, outOfLimits) || std::ranges::any_of(obstacles, outOfLimits))
        return nullptr;
    std::vector<float> verts;
    std::vector<int> tris;
    // Only walkable boxes become geometry. Obstacles add no surface of their own; they just clear
    // ground further down.
    for (const NavBox& box : walkables)
        appendBoxTriangles(box, verts, tris);
    const int nverts = static_cast<int>(verts.size() / 3);
    const int ntris = static_cast<int>(tris.size() / 3);

    rcConfig cfg{};
    rcCalcBounds(verts.data(), nverts, cfg.bmin, cfg.bmax);
    const float margin = s.agentRadius + s.cellSize;
    cfg.bmin[0] -= margin;
    cfg.bmin[2] -= margin;
    cfg.bmax[0] += margin;
    cfg.bmax[2] += margin;
    cfg.bmax[1] += s.agentHeight;
    // Heights on a grid of whole cells from a round floor, so a flat top lands on a cell boundary; the
    // floor sits a hair above the boundary so rounding a top up never lifts it by a whole cell.
    cfg.bmin[1] = std::floor(cfg.bmin[1] / s.cellHeight) * s.cellHeight - s.cellHeight + s.cellHeight * 0.01f;
    const float widest = std::max(cfg.bmax[0] - cfg.bmin[0], cfg.bmax[2] - cfg.bmin[2]);
    // At the default 0.2 m, cells widen once a side passes 204.8 m; a 500 m side gets cells of
    // about 0.49 m.
    cfg.cs = std::max(s.cellSize, widest / NavMeshSettings::kMaxCells);
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = 45.0f;
    // Height and radius round up and climb rounds down, so rounding never grants an agent more
    // than its settings allow. The defaults give 40 cells of height, 8 of climb, and 3 of radius
    // (0.5 / 0.2 = 2.5).
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Region areas count cells, not square metres: at 0.2 m cells, 400 is 16 square metres.
    cfg.minRegionArea = 4;
    cfg.mergeRegionArea = 400;
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;
    // Needs the final bounds and cell size, so it comes after both are settled.
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    // False turns off Recast's logging and timers; a failed step shows only as a null result.
    rcContext ctx(false);
    RcHolder<rcHeightfield, rcFreeHeightField> solid{rcAllocHeightfield()};
    if (!rcCreateHeightfield(&ctx, *solid.p, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return nullptr;
    // Starts as the null area, since marking touches only triangles within the slope limit. Sides
    // and undersides stay unwalkable but are still rasterised as solid.
    std::vector<unsigned char> areas(static_cast<std::size_t>(ntris), 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nverts, tris.data(), ntris,
                            areas.data());
    if (!rcRasterizeTriangles(&ctx, verts.data(), nverts, tris.data(), areas.data(), ntris, *solid.p,
                              cfg.walkableClimb))
        return nullptr;
    // This filter can make spans walkable, so it runs before the two that remove spans at ledges
    // and under low ceilings.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid.p);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid.p);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid.p);

    RcHolder<rcCompactHeightfield, rcFreeCompactHeightfield> chf{rcAllocCompactHeightfield()};
    if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid.p, *chf.p))
        return nullptr;
    // Obstacles are cut out before the erosion, so agents keep their radius from them too. The cut
    // reaches a climb below the box, to catch ground the box stands on.
    for (const NavBox& box : obstacles) {
        const std::vector<Vec3> corners = box.corners();
        // A tilted box is cut as an upright prism: its whole footprint over its full height range.
        float low = corners[0].y, high = corners[0].y;
        for (const Vec3& c : corners) {
            low = std::min(low, c.y);
            high = std::max(high, c.y);
        }
        std::vector<float> poly;
        for (const Vec3& p : footprint(corners)) {
            poly.push_back(p.x);
            poly.push_back(0);
            poly.push_back(p.z);
        }
        // Nine floats are three points; a box seen edge-on, with fewer, covers no area to cut.
        if (poly.size() < 9) continue;
        // Only ground within this height range is cleared, so a bridge well above the box stays
        // walkable.
        rcMarkConvexPolyArea(&ctx, poly.data(), static_cast<int>(poly.size() / 3), low - s.agentClimb, high,
                             RC_NULL_AREA, *chf.p);
    }
    // The order is fixed: erosion changes the walkable area, the distance field is measured from
    // that area, and the regions are grown from the field.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf.p)) return nullptr;
    if (!rcBuildDistanceField(&ctx, *chf.p)) return nullptr;
    if (!rcBuildRegions(&ctx, *chf.p, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return nullptr;

    RcHolder<rcContourSet, rcFreeContourSet> cset{rcAllocContourSet()};
    if (!rcBuildContours(&ctx, *chf.p, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset.p)) return nullptr;
    RcHolder<rcPolyMesh, rcFreePolyMesh> pmesh{rcAllocPolyMesh()};
    if (!rcBuildPolyMesh(&ctx, *cset.p, cfg.maxVertsPerPoly, *pmesh.p)) return nullptr;
    RcHolder<rcPolyMeshDetail, rcFreePolyMeshDetail> dmesh{rcAllocPolyMeshDetail()};
    if (!rcBuildPolyMeshDetail(&ctx, *pmesh.p, *chf.p, cfg.detailSampleDist, cfg.detailSampleMaxError,
                               *dmesh.p))
        return nullptr;
    // Erosion can leave nothing without any step failing: a strip 0.8 m wide has no room for a
    // radius of 0.5 m on both sides.
    if (pmesh.p->npolys == 0) return nullptr;
    for (int i = 0; i < pmesh.p->npolys; ++i)
        pmesh.p->flags[i] = pmesh.p->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;

    // The parameters only borrow the Recast arrays. dtCreateNavMeshData copies them into its own
    // buffer, so the holders may free them on return.
    dtNavMeshCreateParams params{};
    params.verts = pmesh.p->verts;
    params.vertCount = pmesh.p->nverts;
    params.polys = pmesh.p->polys;
    params.polyAreas = pmesh.p->areas;
    params.polyFlags = pmesh.p->flags;
    params.polyCount = pmesh.p->npolys;
    params.nvp = pmesh.p->nvp;
    params.detailMeshes = dmesh.p->meshes;
    params.detailVerts = dmesh.p->verts;
    params.detailVertsCount = dmesh.p->nverts;
    params.detailTris = dmesh.p->tris;
    params.detailTriCount = dmesh.p->ntris;
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentClimb;
    rcVcopy(params.bmin, pmesh.p->bmin);
    rcVcopy(params.bmax, pmesh.p->bmax);
    // Polygon vertices are stored in cells, so this must be the possibly widened size in cfg;
    // s.cellSize would shrink a large mesh.
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return nullptr;
    NavMeshPtr mesh(dtAllocNavMesh());
    // On success the flag hands the buffer to the mesh, which frees it when destroyed.
    if (!mesh || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data); // a tile that was not added is still ours
        return nullptr;
    }
    return mesh;
}

} // namespace paddock
