// Physics step and trigger dispatch.
#include "platform/physics/PhysicsWorld.h"

#include "platform/behaviour/Behaviour.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>

namespace paddock {

PhysicsWorld::PhysicsWorld() : colliders_(1, nullptr) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::add(Collider& c) {
    std::uint32_t index;
    if (!freeIndices_.empty()) {
        index = freeIndices_.back();
        freeIndices_.pop_back();
        colliders_[index] = &c;
    } else {
        index = static_cast<std::uint32_t>(colliders_.size());
        colliders_.push_back(&c);
    }
    c.physicsIndex_ = index;
}

void PhysicsWorld::remove(Collider& c) {
    const std::uint32_t index = c.physicsIndex_;
    if (index == 0 || index >= colliders_.size() || colliders_[index] != &c) return;
    // Partners hear the leave now, while the removed object still stands.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> lost;
    for (auto& p : current_)
        if (p.first == index || p.second == index) lost.push_back(p);
    std::erase_if(current_, [index](const auto& p) { return p.first == index || p.second == index; });
    for (const auto& p : lost) {
        const std::uint32_t other = p.first == index ? p.second : p.first;
        if (Collider* o = colliders_[other]) {
            const bool trigger = c.isTrigger || o->isTrigger;
            if (trigger) notify(*o, c, Event::Exit, true);
        }
    }
    colliders_[index] = nullptr;
    c.physicsIndex_ = 0;
    freeIndices_.push_back(index);
}

void PhysicsWorld::add(PhysicsBody& body) { bodies_.push_back(&body); }
void PhysicsWorld::remove(PhysicsBody& body) { std::erase(bodies_, &body); }

void PhysicsWorld::step(float dt) {
    for (std::size_t i = 0; i < bodies_.size(); ++i)
        if (bodies_[i]->isActiveAndEnabled()) bodies_[i]->integrate(dt);

    // Overlapping pairs where at least one side moves with a body.
    next_.clear();
    for (std::uint32_t a = 1; a < colliders_.size(); ++a) {
        Collider* ca = colliders_[a];
        if (!ca || !ca->isActiveAndEnabled()) continue;
        for (std::uint32_t b = a + 1; b < colliders_.size(); ++b) {
            Collider* cb = colliders_[b];
            if (!cb || !cb->isActiveAndEnabled()) continue;
            if (!ca->attachedBody() && !cb->attachedBody()) continue;
            if (ca->overlaps(*cb)) next_.emplace_back(a, b);
        }
    }
    // Diff against the last step, in a stable order: leaves, then enters and stays.
    notices_.clear();
    std::size_t i = 0, j = 0;
    while (i < current_.size() || j < next_.size()) {
        if (j == next_.size() || (i < current_.size() && current_[i] < next_[j])) {
            notices_.push_back({current_[i].first, current_[i].second, Event::Exit});
            ++i;
        } else if (i == current_.size() || next_[j] < current_[i]) {
            notices_.push_back({next_[j].first, next_[j].second, Event::Enter});
            ++j;
        } else {
            notices_.push_back({next_[j].first, next_[j].second, Event::Stay});
            ++i;
            ++j;
        }
    }
    current_.swap(next_);
    for (const Notice& n : notices_) dispatch(n);
}

void PhysicsWorld::dispatch(const Notice& n) {
    Collider* a = n.a < colliders_.size() ? colliders_[n.a] : nullptr;
    Collider* b = n.b < colliders_.size() ? colliders_[n.b] : nullptr;
    if (!a || !b) return;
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
        if (!object.activeInHierarchy()) return;
        if (!trigger) b->onCollisionEnter(other);
        else if (event == Event::Enter) b->onTriggerEnter(other);
        else if (event == Event::Stay) b->onTriggerStay(other);
        else b->onTriggerExit(other);
    }
}

} // namespace paddock
