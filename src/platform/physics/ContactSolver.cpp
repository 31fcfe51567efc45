// Resolving contacts between solid colliders: a body that moved into a solid collider is pushed back out
// along the contact normal and loses the part of its velocity that points into it. Bodies that are
// kinematic, disabled or frozen along an axis are not pushed (along that axis); two movable bodies share
// the push. A body only moves a step's travel at a time, so a solid thicker than that is never crossed.
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/SceneObject.h"

namespace paddock {
namespace {

PhysicsBody* movable(PhysicsBody* body) {
    return body && !body->isKinematic && body->isActiveAndEnabled() ? body : nullptr;
}

Vec3 withoutFrozen(Vec3 v, const AxisFlags& frozen) {
    if (frozen.x) v.x = 0;
    if (frozen.y) v.y = 0;
    if (frozen.z) v.z = 0;
    return v;
}

// Moves `body` by `delta` and takes from its velocity what points along `into`.
void push(PhysicsBody& body, const Vec3& delta, const Vec3& into) {
    body.object().translate(withoutFrozen(delta, body.freezePosition));
    if (const float v = glm::dot(body.velocity, into); v > 0) body.velocity -= into * v;
}

} // namespace

bool PhysicsWorld::separateSolids(const std::vector<OverlapPair>& pairs) {
    bool moved = false;
    for (const OverlapPair& p : pairs) {
        const Entry &ea = colliders_[p.first], &eb = colliders_[p.second];
        const Collider* a = ea.collider;
        const Collider* b = eb.collider;
        if (!a || !b || a->isTrigger || b->isTrigger || ea.body == eb.body) continue; // one body's parts
        PhysicsBody* bodyA = movable(ea.body);
        PhysicsBody* bodyB = movable(eb.body);
        if (!bodyA && !bodyB) continue;
        const std::optional<Contact> contact = contactBetween(*a, *b);
        if (!contact) continue;
        const Vec3 n = contact->normal;
        const float share = bodyA && bodyB ? 0.5f : 1.0f;
        if (bodyA) push(*bodyA, -n * (contact->depth * share), n);
        if (bodyB) push(*bodyB, n * (contact->depth * share), -n);
        moved = true;
    }
    return moved;
}

} // namespace paddock
