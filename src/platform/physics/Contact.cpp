// Contact depth and direction for sphere and oriented box pairs. Boxes part along the face axis of either
// box with the least overlap; the game's boxes turn about the up axis only, where these axes are enough.
#include "platform/physics/Contact.h"

#include "platform/physics/Collider.h"

#include <algorithm>
#include <cmath>

namespace paddock {
namespace {

// Depth is the radius sum less the distance: radii 1 and 0.5 with centres 1.2 apart give 0.3.
// Centres that coincide have no direction to divide out, so up is used.
Contact sphereSphere(const Vec3& ca, float ra, const Vec3& cb, float rb) {
    const Vec3 d = cb - ca;
    const float len = glm::length(d);
    return {len > 1e-6f ? d / len : kUp, ra + rb - len};
}

// Contact from the box towards the sphere.
Contact boxSphere(const WorldBox& box, const Vec3& center, float radius) {
    const glm::mat3 axes = glm::mat3_cast(box.rotation);
    const Vec3 d = center - box.center;
    Vec3 local, clamped;
    bool inside = true;
    for (int i = 0; i < 3; ++i) {
        local[i] = glm::dot(d, axes[i]);
        clamped[i] = std::clamp(local[i], -box.halfExtents[i], box.halfExtents[i]);
        // Clamping returns a value within range unchanged, so exact comparison is reliable here; a
        // centre on a face counts as inside.
        inside = inside && clamped[i] == local[i];
    }
    if (!inside) {
        const Vec3 closest = box.center + axes * clamped;
        const Vec3 gap = center - closest;
        const float len = glm::length(gap);
        return {gap / len, radius - len};
    }
    // The centre is inside: out through the nearest face.
    int best = 0;
    float bestRoom = box.halfExtents[0] - std::fabs(local[0]);
    for (int i = 1; i < 3; ++i)
        if (const float room = box.halfExtents[i] - std::fabs(local[i]); room < bestRoom) {
            best = i;
            bestRoom = room;
        }
    const float sign = local[best] < 0 ? -1.0f : 1.0f;
    // The sphere must travel the room left to the face and then its own radius. With half extent
    // 2, the centre at 1.5 and radius 0.5, the depth is 0.5 + 0.5 = 1.
    return {axes[best] * sign, radius + bestRoom};
}

Contact boxBox(const WorldBox& a, const WorldBox& b) {
    const glm::mat3 A = glm::mat3_cast(a.rotation), B = glm::mat3_cast(b.rotation);
    const Vec3 d = b.center - a.center;
    Contact best{kUp, INFINITY};
    // Both boxes are projected onto the axis and the smallest overlap wins; on a tie the earlier
    // axis stays. Flipping by the sign of the offset keeps the normal pointing from a to b: half
    // extents of 1 with b at -1.5 give overlap 0.5 along the negated axis.
    const auto tryAxis = [&](const Vec3& axis) {
        float ra = 0, rb = 0;
        for (int i = 0; i < 3; ++i) {
            ra += a.halfExtents[i] * std::fabs(glm::dot(A[i], axis));
            rb += b.halfExtents[i] * std::fabs(glm::dot(B[i], axis));
        }
        const float along = glm::dot(d, axis);
        const float overlap = ra + rb - std::fabs(along);
        if (overlap < best.depth) best = {along < 0 ? -axis : axis, overlap};
    };
    for (int i = 0; i < 3; ++i) {
        tryAxis(A[i]);
        tryAxis(B[i]);
    }
    return best;
}

} // namespace

std::optional<Contact> contactBetween(const Collider& a, const Collider& b) {
    // The exact test comes first because boxBox tries face axes only and would report a depth for
    // boxes parted only along an edge axis.
    if (!a.overlaps(b)) return std::nullopt;
    const auto* sa = dynamic_cast<const SphereCollider*>(&a);
    const auto* sb = dynamic_cast<const SphereCollider*>(&b);
    Contact c;
    if (sa && sb) {
        c = sphereSphere(sa->worldCenter(), sa->worldRadius(), sb->worldCenter(), sb->worldRadius());
    } else if (sb) {
        c = boxSphere(static_cast<const BoxCollider&>(a).worldBox(), sb->worldCenter(), sb->worldRadius());
    } else if (sa) {
        c = boxSphere(static_cast<const BoxCollider&>(b).worldBox(), sa->worldCenter(), sa->worldRadius());
        // boxSphere points from box to sphere, but here the sphere is the first collider.
        c.normal = -c.normal;
    } else {
        c = boxBox(static_cast<const BoxCollider&>(a).worldBox(),
                   static_cast<const BoxCollider&>(b).worldBox());
    }
    // Colliders that merely touch pass the overlap test with depth zero and need no push.
    if (c.depth <= 0) return std::nullopt;
    return c;
}

} // namespace paddock
