// The running scene's navigation: the Detour mesh built from the live walkable and obstacle boxes, the
// query every agent shares, and the agents, moved once per physics step in the order they were added.
// A change to the set of live boxes (a level's content switched on, a box added or removed) marks the
// mesh stale; it is rebuilt at the next step, and every agent then finds its place and path again.
#pragma once

#include "platform/core/Math.h"
#include "platform/navigation/NavMeshBuild.h"

#include <DetourNavMesh.h>

#include <memory>
#include <optional>
#include <vector>

class dtNavMeshQuery;
class dtQueryFilter;

namespace paddock {

class DebugLog;
class NavAgent;
class NavVolume;

struct NavPoint {
    dtPolyRef poly = 0;
    Vec3 position{0.0f};
};

class NavigationWorld {
public:
    explicit NavigationWorld(DebugLog& log, NavMeshSettings settings = {});
    ~NavigationWorld();
    NavigationWorld(const NavigationWorld&) = delete;
    NavigationWorld& operator=(const NavigationWorld&) = delete;

    void add(NavAgent& agent);
    void remove(NavAgent& agent);
    void add(NavVolume& volume);
    void remove(NavVolume& volume);
    void markStale() { stale_ = true; }

    // One physics step: rebuilds a stale mesh, then moves every live agent.
    void step(float dt);
    // Rebuilds the mesh now if it is stale.
    void refresh();

    bool hasMesh() const { return mesh_ != nullptr; }
    int buildCount() const { return buildCount_; }
    const NavMeshSettings& settings() const { return settings_; }
    // The nearest point of the mesh to `p`, searching the whole mesh; none without a mesh.
    std::optional<NavPoint> nearest(const Vec3& p) const;
    // Whether `p` lies on the mesh: within `tolerance` of its nearest mesh point.
    bool onMesh(const Vec3& p, float tolerance = 0.01f) const;
    // The mesh's surface as a triangle list (three corners a triangle), for drawing it.
    std::vector<Vec3> meshTriangles() const;

    dtNavMeshQuery& query() const { return *query_; }
    const dtQueryFilter& filter() const { return *filter_; }
    DebugLog& log() const { return *log_; }

private:
    void rebuild();

    DebugLog* log_;
    NavMeshSettings settings_;
    std::vector<NavAgent*> agents_;
    std::vector<NavVolume*> volumes_;
    NavMeshPtr mesh_;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query_;
    std::unique_ptr<dtQueryFilter> filter_;
    Vec3 meshCenter_{0.0f};
    Vec3 meshHalf_{0.0f};
    bool stale_ = false;
    int buildCount_ = 0;
};

} // namespace paddock
