// Physics step and trigger dispatch.
#include "platform/physics/PhysicsWorld.h"

#include "platform/behaviour/Behaviour.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>

namespace paddock {
namespace {

Aabb boundsOf(const Collider& c) {
    Aabb box;
    c.worldBounds(box.min, box.max);
    return box;
}

} // namespace

PhysicsWorld::PhysicsWorld() : colliders_(1) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::add(Collider& c) {
    const std::uint32_t index = indices_.acquire();
    if (index == colliders_.size()) colliders_.emplace_back();
    colliders_[index] = {&c, std::nullopt};
    c.physicsIndex_ = index;
}

void PhysicsWorld::remove(Collider& c) {
    const std::uint32_t index = c.physicsIndex_;
    if (index == 0 || index >= colliders_.size() || colliders_[index].collider != &c) return;
    // Partners hear the leave now, while the removed object still stands.
    removalNotices_.clear();
    diff_.removeProxy(index, [&](const OverlapPair& p) {
        removalNotices_.push_back({p.first, p.second, Event::Exit});
    });
    for (const Notice& n : removalNotices_) {
        const std::uint32_t other = n.a == index ? n.b : n.a;
        if (Collider* o = colliders_[other].collider; o && (c.isTrigger || o->isTrigger))
            notify(*o, c, Event::Exit, true);
    }
    if (colliders_[index].proxy) broadphase_.remove(*colliders_[index].proxy);
    colliders_[index] = {};
    c.physicsIndex_ = 0;
    indices_.release(index);
}

void PhysicsWorld::add(PhysicsBody& body) {
    bodies_.push_back(&body);
}
void PhysicsWorld::remove(PhysicsBody& body) {
    std::erase(bodies_, &body);
}

void PhysicsWorld::syncProxies() {
    // A collider takes part while it is enabled on an active object; it moves with a body if it has one.
    for (std::uint32_t i = 1; i < colliders_.size(); ++i) {
        Entry& e = colliders_[i];
        const bool live = e.collider && e.collider->isActiveAndEnabled();
        if (!live) {
            if (e.proxy) broadphase_.remove(*e.proxy);
            e.proxy.reset();
            e.body = nullptr;
            continue;
        }
        const Aabb box = boundsOf(*e.collider);
        e.body = e.collider->attachedBody();
        const bool dynamic = e.body != nullptr;
        if (!e.proxy) {
            e.proxy = broadphase_.add(box, i, dynamic);
            continue;
        }
        const Aabb& was = broadphase_.box(*e.proxy);
        if (was.min != box.min || was.max != box.max) broadphase_.move(*e.proxy, box);
        if (broadphase_.isDynamic(*e.proxy) != dynamic) broadphase_.setDynamic(*e.proxy, dynamic);
    }
}

void PhysicsWorld::step(float dt) {
    for (std::size_t i = 0; i < bodies_.size(); ++i)
        if (bodies_[i]->isActiveAndEnabled()) bodies_[i]->integrate(dt);

    syncProxies();
    // Contacts are resolved before triggers are tested, so a volume behind a fence never sees the body.
    if (separateSolids(broadphase_.findPairs())) syncProxies();
    // The broadphase pairs boxes; the shapes themselves decide.
    touching_.clear();
    // Colliders of one body never meet each other.
    for (const OverlapPair& p : broadphase_.findPairs()) {
        const Entry &a = colliders_[p.first], &b = colliders_[p.second];
        if (a.body != b.body && a.collider->overlaps(*b.collider)) touching_.push_back(p);
    }

    notices_.clear();
    diff_.diff(
        touching_,
        [&](const OverlapPair& p) {
            notices_.push_back({p.first, p.second, Event::Enter});
        },
        [&](const OverlapPair& p) {
            notices_.push_back({p.first, p.second, Event::Stay});
        },
        [&](const OverlapPair& p) {
            notices_.push_back({p.first, p.second, Event::Exit});
        });
    // Notices are copied out: a notified behaviour may remove colliders or start a new step's bookkeeping.
    for (std::size_t i = 0; i < notices_.size(); ++i) {
        const Notice n = notices_[i];
        dispatch(n);
    }
}

void PhysicsWorld::dispatch(const Notice& n) {
    Collider* a = n.a < colliders_.size() ? colliders_[n.a].collider : nullptr;
    Collider* b = n.b < colliders_.size() ? colliders_[n.b].collider : nullptr;
    if (!a || !b) return;
    // A collider disabled or deactivated by an earlier notice of this step takes no new contacts in it
    // (a finish line that has decided ignores a second arrival in the same step); leaves still come.
    if (n.event != Event::Exit && (!a->isActiveAndEnabled() || !b->isActiveAndEnabled())) return;
    const bool trigger = a->isTrigger || b->isTrigger;
    notify(*a, *b, n.event, trigger);
    notify(*b, *a, n.event, trigger);
}

void PhysicsWorld::notify(Collider& receiver, Collider& other, Event event, bool trigger) {
    SceneObject& object = receiver.object();
    if (!object.activeInHierarchy()) return;
    if (!trigger && event != Event::Enter) return;
    // By index: a notified behaviour may add components to its object.
    for (std::size_t i = 0; i < object.components().size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(object.components()[i].get());
        if (!b) continue;
        b->startIfPending(); // a disabled behaviour still hears the notice, unstarted
        if (!object.activeInHierarchy()) return;
        if (!trigger)
            b->onCollisionEnter(other);
        else if (event == Event::Enter)
            b->onTriggerEnter(other);
        else if (event == Event::Stay)
            b->onTriggerStay(other);
        else
            b->onTriggerExit(other);
    }
}

} // namespace paddock
