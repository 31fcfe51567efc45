// Builds a Detour navigation mesh from boxes: the tops of walkable boxes are voxelised with Recast, the
// footprints of obstacle boxes are cut out, and what is left is eroded by the agent radius so an agent's
// centre anywhere on the mesh keeps that far from every obstacle and ledge.
#pragma once

#include "platform/core/Math.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class dtNavMesh;

namespace paddock {

// A box in world space: centre, half extents along its own axes, and its rotation.
struct NavBox {
    Vec3 center{0.0f};
    Vec3 halfExtents{0.5f};
    Quat rotation{1, 0, 0, 0};
    // The eight corners in world space.
    std::vector<Vec3> corners() const;
};

struct NavMeshSettings {
    float cellSize = 0.2f; // widened on large grounds so a side never holds more than kMaxCells
    float cellHeight = 0.05f;
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentClimb = 0.4f;
    static constexpr int kMaxCells = 1024;
};

// What Recast is handed stays inside what it handles: its grid and clipping work in floats, and obstacle
// heights become integer span indices, so coordinates far from the origin lose the precision the
// rasteriser relies on (at 1e7 m it overruns its clip buffers) and overflow those indices.
struct NavMeshLimits {
    static constexpr float kMaxCoordinate = 10000; // metres from the origin along any axis, for every corner
};

// Why `box` cannot go into a navigation mesh ("reaches 1e+07 m from the origin; ..."), or nullopt.
std::optional<std::string> navBoxProblem(const NavBox& box);

struct NavMeshDeleter {
    void operator()(dtNavMesh* mesh) const;
};
using NavMeshPtr = std::unique_ptr<dtNavMesh, NavMeshDeleter>;

// Null when the walkable boxes leave no ground at all, or when a box breaks NavMeshLimits.
NavMeshPtr buildNavMesh(const std::vector<NavBox>& walkables, const std::vector<NavBox>& obstacles,
                        const NavMeshSettings& settings = {});

} // namespace paddock
