// The next corner of the way from the body to its goal along the navigation mesh the window draws, so
// the autopilot walks round fences instead of into them; the goal itself without a mesh or a path.
#pragma once

#include "platform/core/Math.h"

namespace paddock {

class NavigationWorld;

Vec3 nextCorner(const NavigationWorld& navigation, const Vec3& from, const Vec3& goal);

} // namespace paddock
