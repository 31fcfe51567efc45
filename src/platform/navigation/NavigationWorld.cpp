// Mesh upkeep, nearest-point queries and the agents' step.
#include "platform/navigation/NavigationWorld.h"

#include "platform/core/DebugLog.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavVolumes.h"
#include "platform/scene/SceneObject.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>

namespace paddock {
namespace {
// Caps the nodes one path search may use; a search that runs out yields a partial path.
constexpr int kQueryNodes = 4096;
}

NavigationWorld::NavigationWorld(DebugLog& log, NavMeshSettings settings)
    : log_(&log), settings_(settings), query_(dtAllocNavMeshQuery(), &dtFreeNavMeshQuery),
      filter_(std::make_unique<dtQueryFilter>()) {}

// Defined here, where the Detour query types are complete, as the owning pointers need them to
// delete.
NavigationWorld::~NavigationWorld() = default;

void NavigationWorld::add(NavAgent& agent) {
    // The pointer is not owned, so an agent must be removed before it is destroyed.
    agents_.push_back(&agent);
}
void NavigationWorld::remove(NavAgent& agent) {
    std::erase(agents_, &agent);
}
void NavigationWorld::add(NavVolume& volume) {
    volumes_.push_back(&volume);
}
void NavigationWorld::remove(NavVolume& volume) {
    std::erase(volumes_, &volume);
    // A box that was not live is not in the mesh, so losing it changes nothing.
    if (volume.live()) stale_ = true;
}

void NavigationWorld::refresh() {
    if (stale_) rebuild();
}

void NavigationWorld::rebuild() {
    // Cleared first, so a mark made during the rebuild survives to the next refresh. A build that
    // yields no mesh is not retried until something marks it stale again.
    stale_ = false;
    std::vector<NavBox> walkables, obstacles;
    for (const NavVolume* v : volumes_) {
        if (!v->live()) continue;
        // A scene is refused at load for such a box; one moved there later is left out of the mesh.
        if (const std::optional<std::string> problem = v->problem()) {
            log_->line(v->object().path() + ": " + *problem + "; left out of the navigation mesh");
            continue;
        }
        (v->isObstacle() ? obstacles : walkables).push_back(v->box());
    }
    // Frees the old mesh while query_ still points to it. Without a new one the query stays
    // unusable, so check hasMesh() before calling query().
    mesh_ = buildNavMesh(walkables, obstacles, settings_);
    ++buildCount_;
    if (mesh_) {
        query_->init(mesh_.get(), kQueryNodes);
        // The mesh is built as a single tile, so index 0 covers it all. The const cast selects the
        // public getTile overload.
        const dtMeshTile* tile = static_cast<const dtNavMesh*>(mesh_.get())->getTile(0);
        const float* lo = tile->header->bmin;
        const float* hi = tile->header->bmax;
        meshCenter_ = Vec3(lo[0] + hi[0], lo[1] + hi[1], lo[2] + hi[2]) * 0.5f;
        meshHalf_ = Vec3(hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]) * 0.5f;
    }
    // Comes last, once mesh and query agree, and also runs when there is no mesh, since polygon
    // references from the old one are void.
    for (NavAgent* agent : agents_)
        agent->meshRebuilt();
}

void NavigationWorld::step(float dt) {
    refresh();
    // In the order the agents were added, so a run is the same run every time.
    for (NavAgent* agent : agents_)
        agent->step(*this, dt);
}

std::optional<NavPoint> NavigationWorld::nearest(const Vec3& p) const {
    if (!mesh_) return std::nullopt;
    dtPolyRef ref = 0;
    Vec3 out(0.0f);
    // A search box around p that holds the whole mesh, so the nearest point is always found.
    const Vec3 extents = glm::abs(p - meshCenter_) + meshHalf_ + Vec3(1.0f);
    // Detour reports success even when it finds no polygon, leaving ref at 0. For the box above, a
    // mesh spanning -10 to 10 and p at 25 give an extent of 36, reaching from -11 to 61.
    if (dtStatusFailed(query_->findNearestPoly(&p.x, &extents.x, filter_.get(), &ref, &out.x)) || ref == 0)
        return std::nullopt;
    return NavPoint{ref, out};
}

bool NavigationWorld::onMesh(const Vec3& p, float tolerance) const {
    const std::optional<NavPoint> at = nearest(p);
    // The distance includes height, so a point hovering over the mesh by more than the tolerance
    // is not on it.
    return at && distance(at->position, p) <= tolerance;
}

std::vector<Vec3> NavigationWorld::meshTriangles() const {
    std::vector<Vec3> out;
    if (!mesh_) return out;
    const dtNavMesh& mesh = *mesh_;
    for (int t = 0; t < mesh.getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh.getTile(t);
        if (!tile || !tile->header) continue;
        for (int i = 0; i < tile->header->polyCount; ++i) {
            const dtPoly& poly = tile->polys[i];
            const dtPolyDetail& detail = tile->detailMeshes[i];
            for (int j = 0; j < detail.triCount; ++j) {
                // Each detail triangle takes four bytes: three corner indices and one of edge
                // flags.
                const unsigned char* tri = &tile->detailTris[(detail.triBase + j) * 4];
                for (int k = 0; k < 3; ++k) {
                    // Indices below vertCount name the polygon's own corners, the rest its extra
                    // detail vertices. With four corners, index 5 is the detail vertex at vertBase
                    // + 1.
                    const float* v =
                        tri[k] < poly.vertCount
                            ? &tile->verts[poly.verts[tri[k]] * 3]
                            : &tile->detailVerts[(detail.vertBase + tri[k] - poly.vertCount) * 3];
                    out.emplace_back(v[0], v[1], v[2]);
                }
            }
        }
    }
    return out;
}

} // namespace paddock
