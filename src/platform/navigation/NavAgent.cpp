// Agent motion on a path corridor: plan on the step after a request, then advance along the corridor's
// corners by speed × step, passing corners within one step so the speed is exact.
#include "platform/navigation/NavAgent.h"

#include "platform/Engine.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/scene/SceneObject.h"

#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

#include <array>

namespace paddock {
namespace {

constexpr int kMaxPath = 512;
constexpr int kMaxCorners = 32;
constexpr float kArrived = 1e-3f;
constexpr float kMovedByOthers = 1e-4f;

const float* raw(const Vec3& v) {
    return &v.x;
}

} // namespace

NavAgent::NavAgent() : corridor_(std::make_unique<dtPathCorridor>()) {
    corridor_->init(kMaxPath);
}
NavAgent::~NavAgent() = default;

void NavAgent::attached() {
    world().engine().navigation().add(*this);
}
void NavAgent::detaching() {
    world().engine().navigation().remove(*this);
}

void NavAgent::setDestination(const Vec3& target) {
    requested_ = target;
    destination = target;
    hasDestination_ = true;
    pathPending = true;
}

void NavAgent::meshRebuilt() {
    placed_ = false;
    walking_ = false;
    if (hasDestination_) pathPending = true;
}

void NavAgent::stand() {
    walking_ = false;
    velocity = Vec3(0.0f);
}

void NavAgent::step(NavigationWorld& nav, float dt) {
    if (!isActiveAndEnabled()) {
        velocity = Vec3(0.0f);
        return;
    }
    // Put somewhere by a script or another behaviour: start again from there.
    if (placed_ && distance(object().position(), placedAt_) > kMovedByOthers) {
        placed_ = false;
        if (hasDestination_) pathPending = true;
    }
    if (!placed_ && !place(nav)) return;
    if (pathPending) plan(nav);
    if (walking_)
        walk(nav, dt);
    else
        measure();
}

bool NavAgent::place(NavigationWorld& nav) {
    const std::optional<NavPoint> at = nav.nearest(object().position());
    if (!at) {
        stand();
        if (!offMeshSaid_) nav.log().line("NavAgent " + object().path() + ": no navigation mesh to stand on");
        offMeshSaid_ = true;
        return false;
    }
    corridor_->reset(at->poly, raw(at->position));
    object().setPosition(at->position);
    placedAt_ = object().position();
    placed_ = true;
    walking_ = false;
    return true;
}

void NavAgent::plan(NavigationWorld& nav) {
    pathPending = false;
    const std::optional<NavPoint> end = nav.nearest(requested_);
    if (!end) {
        stand();
        return;
    }
    destination = end->position;
    std::array<dtPolyRef, kMaxPath> path{};
    int count = 0;
    const dtPolyRef start = corridor_->getFirstPoly();
    const dtStatus status = nav.query().findPath(start, end->poly, corridor_->getPos(), raw(end->position),
                                                 &nav.filter(), path.data(), &count, kMaxPath);
    if (dtStatusFailed(status) || count == 0 || path[static_cast<std::size_t>(count - 1)] != end->poly) {
        stand();
        if (unreachableSaid_ != destination)
            nav.log().line("NavAgent " + object().path() + ": no path to " + toLogText(destination));
        unreachableSaid_ = destination;
        return;
    }
    unreachableSaid_.reset();
    corridor_->setCorridor(raw(end->position), path.data(), count);
    walking_ = true;
}

Vec3 NavAgent::corridorPosition() const {
    const float* p = corridor_->getPos();
    return {p[0], p[1], p[2]};
}

void NavAgent::walk(NavigationWorld& nav, float dt) {
    const Vec3 from = object().position();
    float budget = speed * dt;
    float ahead = 0; // the path length still to go from the corridor's position
    std::array<float, kMaxCorners * 3> corners{};
    std::array<unsigned char, kMaxCorners> flags{};
    std::array<dtPolyRef, kMaxCorners> polys{};
    // A step may pass several corners; a few rounds are plenty at any sane speed. The corners found for
    // a leg also give the length left, less what the leg's straight move took off it.
    for (int round = 0; round < 16; ++round) {
        const int n = corridor_->findCorners(corners.data(), flags.data(), polys.data(), kMaxCorners,
                                             &nav.query(), &nav.filter());
        const Vec3 here = corridorPosition();
        ahead = 0;
        Vec3 last = here;
        for (int i = 0; i < n; ++i) {
            const Vec3 c(corners[3 * i], corners[3 * i + 1], corners[3 * i + 2]);
            ahead += distance(last, c);
            last = c;
        }
        if (n == kMaxCorners)
            ahead += distance(last, destination); // a very long path: the rest as the crow flies
        if (n == 0 || budget <= 0) break;
        const Vec3 next(corners[0], corners[1], corners[2]);
        const float gap = distance(here, next);
        const Vec3 to = gap <= budget ? next : here + (next - here) * (budget / gap);
        budget -= std::min(gap, budget);
        corridor_->movePosition(raw(to), &nav.query(), &nav.filter());
        const float moved = distance(corridorPosition(), here);
        ahead -= moved;
        if (gap > 0 && moved < 1e-6f) break; // held by the mesh edge
        if (budget <= 0) break;
    }
    const Vec3 at = corridorPosition();
    object().setPosition(at);
    placedAt_ = object().position();
    velocity = dt > 0 ? (at - from) / dt : Vec3(0.0f);
    const Vec3 flat(velocity.x, 0, velocity.z);
    if (glm::length(flat) > 1e-4f) object().setRotation(lookRotation(glm::normalize(flat)));
    remainingDistance = std::max(ahead, 0.0f);
    if (remainingDistance <= kArrived) {
        remainingDistance = 0;
        stand();
    }
}

void NavAgent::measure() {
    if (!hasDestination_)
        remainingDistance = 0;
    else if (!pathPending)
        remainingDistance = distance(object().position(), destination);
}

} // namespace paddock
