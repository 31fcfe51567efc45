// How deep two solid colliders interpenetrate, and along which direction they part soonest: the contact
// the physics step resolves so that a moving body stops at a solid collider instead of passing into it.
#pragma once

#include "platform/core/Math.h"

#include <optional>

namespace paddock {

class Collider;

struct Contact {
    Vec3 normal{0.0f}; // unit, pointing from the first collider towards the second
    float depth = 0;   // how far the second must move along `normal` to stop overlapping
};

// The contact of two overlapping colliders, or nothing when they do not overlap.
std::optional<Contact> contactBetween(const Collider& a, const Collider& b);

} // namespace paddock
