// An axis-aligned box in world space, the shape the broadphase sorts colliders by.
// Boxes are closed: two boxes that only touch on a face, an edge or a corner overlap, so a trigger volume
// resting against a collider counts as touching it. Callers keep min <= max on every axis.
#pragma once

#include <glm/common.hpp>
#include <glm/vec3.hpp>

namespace paddock {

struct Aabb {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};

    // Plain & rather than &&: the tree runs this on every node it visits, and one well-predicted branch
    // beats six unpredictable ones.
    bool overlaps(const Aabb& other) const {
        return (min.x <= other.max.x) & (other.min.x <= max.x) & (min.y <= other.max.y) &
               (other.min.y <= max.y) & (min.z <= other.max.z) & (other.min.z <= max.z);
    }
    bool contains(const Aabb& inner) const {
        return min.x <= inner.min.x && min.y <= inner.min.y && min.z <= inner.min.z && inner.max.x <= max.x &&
               inner.max.y <= max.y && inner.max.z <= max.z;
    }
    Aabb merged(const Aabb& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    Aabb grown(float margin) const { return {min - margin, max + margin}; }
    // Half the surface area: the cost measure of a tree node, as a ray or box is about that likely to hit it.
    float halfArea() const {
        const glm::vec3 d = max - min;
        return d.x * d.y + d.y * d.z + d.z * d.x;
    }
    bool operator==(const Aabb&) const = default;
};

} // namespace paddock
