// libFuzzer target for the navigation mesh builder: each input is read as a list of walkable and obstacle
// boxes (centre, half extents, rotation), most of them near the farm's scale, some with raw floats that
// may be huge, tiny, infinite or not a number. Building must never crash: boxes beyond the build limits
// give no mesh, and a mesh that is built answers a nearest-point query inside its own bounds.
#include "platform/navigation/NavMeshBuild.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr std::size_t kMaxBoxes = 24;
constexpr float kScale = 200; // metres: the size of a farm, where most boxes land

float coordinate(FuzzedDataProvider& in) {
    if (in.ConsumeBool()) return in.ConsumeFloatingPoint<float>();
    return in.ConsumeFloatingPointInRange(-kScale, kScale);
}

paddock::NavBox box(FuzzedDataProvider& in) {
    paddock::NavBox b;
    b.center = {coordinate(in), coordinate(in), coordinate(in)};
    b.halfExtents = {std::abs(coordinate(in)) * 0.25f, std::abs(coordinate(in)) * 0.05f,
                     std::abs(coordinate(in)) * 0.25f};
    if (in.ConsumeBool()) {
        const float yaw = in.ConsumeFloatingPointInRange(-3.2f, 3.2f);
        b.rotation = glm::angleAxis(yaw, paddock::Vec3(0, 1, 0));
    }
    return b;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    std::vector<paddock::NavBox> walkables, obstacles;
    const std::size_t count = in.ConsumeIntegralInRange<std::size_t>(0, kMaxBoxes);
    for (std::size_t i = 0; i < count && in.remaining_bytes() > 0; ++i)
        (in.ConsumeBool() ? obstacles : walkables).push_back(box(in));

    bool withinLimits = true;
    for (const auto* list : {&walkables, &obstacles})
        for (const paddock::NavBox& b : *list)
            withinLimits = withinLimits && !paddock::navBoxProblem(b);
    const paddock::NavMeshPtr mesh = paddock::buildNavMesh(walkables, obstacles);
    if (!mesh) return 0;
    if (!withinLimits) std::abort(); // a box beyond the limits reached Recast

    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query(dtAllocNavMeshQuery(),
                                                                     &dtFreeNavMeshQuery);
    if (dtStatusFailed(query->init(mesh.get(), 256))) std::abort();
    const dtMeshTile* tile = static_cast<const dtNavMesh*>(mesh.get())->getTile(0);
    const float* lo = tile->header->bmin;
    const float* hi = tile->header->bmax;
    const float centre[3] = {(lo[0] + hi[0]) / 2, (lo[1] + hi[1]) / 2, (lo[2] + hi[2]) / 2};
    const float extents[3] = {hi[0] - lo[0] + 1, hi[1] - lo[1] + 1, hi[2] - lo[2] + 1};
    dtQueryFilter filter;
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(query->findNearestPoly(centre, extents, &filter, &ref, nearest))) std::abort();
    return 0;
}
