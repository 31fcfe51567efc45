// Walkable and obstacle boxes tell the navigation world when they come and go.
#include "platform/navigation/NavVolumes.h"

#include "platform/Engine.h"
#include "platform/behaviour/ClassInfo.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/scene/SceneObject.h"

#include <cmath>

namespace paddock {

NavBox NavVolume::box() const {
    const SceneObject& o = object();
    // The absolute value keeps half extents positive under a mirroring scale: size 2 at scale -3
    // gives 3.
    return {o.transformPoint(center), glm::abs(size * o.lossyScale()) * 0.5f, o.rotation()};
}

std::optional<std::string> NavVolume::problem() const {
    const std::optional<std::string> why = navBoxProblem(box());
    if (!why) return std::nullopt;
    return classInfo().name + " box " + *why;
}

void NavVolume::attached() {
    // Registered before the live state is read; live_ starts false, so a volume that is already
    // active flips it and marks the mesh stale.
    world().engine().navigation().add(*this);
    refreshLiveState();
}

void NavVolume::detaching() {
    // live_ is left as it was, because remove() reads it to decide whether the mesh changes.
    world().engine().navigation().remove(*this);
}

void NavVolume::refreshLiveState() {
    const bool now = isActiveAndEnabled();
    if (now == live_) return;
    live_ = now;
    world().engine().navigation().markStale();
}

} // namespace paddock
