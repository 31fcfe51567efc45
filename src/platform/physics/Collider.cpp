// Collider shapes in world space and their exact overlap tests (oriented boxes and spheres).
#include "platform/physics/Collider.h"

#include "platform/Engine.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace paddock {
namespace {

// Column i of the matrix is the box's local axis i in world space, of unit length for a normalized
// rotation. glm indexes by column, so A[i] below is a whole axis.
glm::mat3 axesOf(const Quat& q) {
    return glm::mat3_cast(q);
}

// Works in a's frame: t is the offset between centres and R[i][j] the cosine between axis i of a
// and axis j of b. The first axis with a gap ends the test; boxes that just touch count as
// overlapping.
bool boxBox(const WorldBox& a, const WorldBox& b) {
    // Separating axis test over the 15 candidate axes of two oriented boxes.
    const glm::mat3 A = axesOf(a.rotation), B = axesOf(b.rotation);
    const Vec3 d = b.center - a.center;
    glm::mat3 R, absR;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            R[i][j] = glm::dot(A[i], B[j]);
            // When two edges are almost parallel their cross product nearly vanishes, leaving only
            // rounding noise in the edge tests. The small addition widens the radii so that noise
            // cannot pass for a gap.
            absR[i][j] = std::fabs(R[i][j]) + 1e-6f;
        }
    const Vec3 t(glm::dot(d, A[0]), glm::dot(d, A[1]), glm::dot(d, A[2]));
    const Vec3 &ea = a.halfExtents, &eb = b.halfExtents;
    for (int i = 0; i < 3; ++i) {
        const float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
        if (std::fabs(t[i]) > ea[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
        const float tj = t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j];
        if (std::fabs(tj) > ra + eb[j]) return false;
    }
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const int i1 = (i + 1) % 3, i2 = (i + 2) % 3, j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            const float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            // The offset along the cross product of A[i] and B[j], written out in a's frame, where
            // its component i is zero. The axis is not normalized, but its length scales both
            // sides of the comparison alike.
            const float tl = t[i2] * R[i1][j] - t[i1] * R[i2][j];
            if (std::fabs(tl) > ra + rb) return false;
        }
    return true;
}

bool boxSphere(const WorldBox& box, const Vec3& center, float radius) {
    const glm::mat3 axes = axesOf(box.rotation);
    const Vec3 d = center - box.center;
    Vec3 closest = box.center;
    // Clamping the offset on each axis gives the box point nearest to the sphere's centre. With
    // half extent 1 and the centre 3 along one axis, it stops at 1 and leaves a gap of 2. A centre
    // inside the box leaves no gap.
    for (int i = 0; i < 3; ++i)
        closest += axes[i] * std::clamp(glm::dot(d, axes[i]), -box.halfExtents[i], box.halfExtents[i]);
    const Vec3 gap = center - closest;
    return glm::dot(gap, gap) <= radius * radius;
}

} // namespace

// The search starts at the collider's own object and the nearest body wins; null means the
// collider belongs to no body.
PhysicsBody* Collider::attachedBody() const {
    for (SceneObject* o = &object(); o; o = o->parent())
        if (auto* body = o->getComponent<PhysicsBody>()) return body;
    return nullptr;
}

bool Collider::overlaps(const Collider& other) const {
    if (isSphere() && other.isSphere()) {
        const auto& a = static_cast<const SphereCollider&>(*this);
        const auto& b = static_cast<const SphereCollider&>(other);
        const float r = a.worldRadius() + b.worldRadius();
        const Vec3 d = a.worldCenter() - b.worldCenter();
        return glm::dot(d, d) <= r * r;
    }
    if (isSphere()) {
        const auto& s = static_cast<const SphereCollider&>(*this);
        return boxSphere(static_cast<const BoxCollider&>(other).worldBox(), s.worldCenter(), s.worldRadius());
    }
    // Swapping the operands lands in the sphere branch above, so this recurses only once.
    if (other.isSphere()) return other.overlaps(*this);
    return boxBox(static_cast<const BoxCollider&>(*this).worldBox(),
                  static_cast<const BoxCollider&>(other).worldBox());
}

void Collider::attached() {
    world().engine().physics().add(*this);
}
void Collider::detaching() {
    world().engine().physics().remove(*this);
}

void BoxCollider::describe(ClassBuilder<BoxCollider>& c) {
    describeCollider(c);
    c.field("size", &BoxCollider::size, "edge lengths of the box, in local space");
}

// The absolute scale keeps mirrored objects from getting negative extents, which would turn the
// clamp range in boxSphere upside down: size 2 at scale -3 gives half extent 3.
WorldBox BoxCollider::worldBox() const {
    const SceneObject::WorldPose pose = object().worldPose();
    return {pose.transformPoint(center), 0.5f * size * glm::abs(pose.scale), pose.rotation};
}

void BoxCollider::worldBounds(Vec3& min, Vec3& max) const {
    const WorldBox box = worldBox();
    const glm::mat3 axes = axesOf(box.rotation);
    Vec3 extent(0.0f);
    // Each world extent sums what the three box axes contribute to it. A box of half extents 1
    // turned 45 degrees about y reaches about 1.41 along x and z, and 1 along y.
    for (int i = 0; i < 3; ++i)
        extent += glm::abs(axes[i]) * box.halfExtents[i];
    min = box.center - extent;
    max = box.center + extent;
}

void SphereCollider::describe(ClassBuilder<SphereCollider>& c) {
    describeCollider(c);
    c.field("radius", &SphereCollider::radius, "radius, scaled by the object's largest scale");
}

Vec3 SphereCollider::worldCenter() const {
    return object().transformPoint(center);
}

float SphereCollider::worldRadius() const {
    const Vec3 s = glm::abs(object().lossyScale());
    // The largest scale keeps the shape a sphere under uneven scaling: radius 0.5 at scale (1, -2,
    // 0.5) becomes 1.
    return radius * std::max({s.x, s.y, s.z});
}

void SphereCollider::worldBounds(Vec3& min, Vec3& max) const {
    const Vec3 c = worldCenter();
    const float r = worldRadius();
    min = c - Vec3(r);
    max = c + Vec3(r);
}

} // namespace paddock
