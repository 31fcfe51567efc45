// Awake, start and the per-frame and per-step dispatch.
#include "platform/behaviour/BehaviourRunner.h"

#include "platform/Engine.h"
#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassInfo.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>

namespace paddock {

// Behaviours with an update or fixedUpdate hook join a hook list, and those on active objects a
// queue. The start pass drains the queue: awake, then onEnable and start, after which a behaviour
// becomes updatable and the hook lists call it. Behaviours may be added, removed, enabled or
// disabled from inside any hook, so removal leaves null entries in the lists and queues rather
// than shifting the others.
BehaviourRunner::BehaviourRunner() : update_(&Behaviour::updateIndex_), fixed_(&Behaviour::fixedIndex_) {}

void BehaviourRunner::HookList::add(Behaviour& b) {
    b.*position = static_cast<std::uint32_t>(all.size());
    all.push_back(&b); // not started yet, so not running: the positions stay as they are
}

void BehaviourRunner::HookList::remove(Behaviour& b) {
    // A behaviour that isn't at its recorded position is left alone, so a second removal does
    // nothing.
    const std::uint32_t index = b.*position;
    if (index >= all.size() || all[index] != &b) return;
    all[index] = nullptr;
    ++holes;
    changed();
}

// Closes the gaps and renumbers: {A, null, C} becomes {A, C} and C's position goes from 2 to 1.
// This runs only before a pass, since a pass in progress relies on fixed positions.
void BehaviourRunner::HookList::compact() {
    std::size_t kept = 0;
    for (Behaviour* b : all) {
        if (!b) continue;
        b->*position = static_cast<std::uint32_t>(kept);
        all[kept++] = b;
    }
    all.resize(kept);
    holes = 0;
    stale = true;
}

template <class Hook>
void BehaviourRunner::HookList::run(const Hook& hook) {
    if (holes > 0) compact();
    if (stale) {
        running.clear();
        for (std::uint32_t i = 0; i < all.size(); ++i)
            if (all[i]->updatable_) running.push_back({all[i], i});
        stale = false;
    }
    changedInPass = false;
    const std::size_t count = all.size(); // behaviours added during the pass wait for the next one
    std::size_t next = 0;                 // the first position not yet visited
    // The fast path walks the prebuilt list until a hook changes the membership. The rest is then
    // walked by position in `all`, checking each entry afresh: if the behaviour at 1 removes the
    // one at 2, `next` is 2, the null there is skipped and 3 still runs.
    for (const Running& r : running) {
        if (changedInPass) break;
        next = r.position + 1;
        hook(*r.behaviour);
    }
    if (!changedInPass) return;
    for (std::size_t i = next; i < count; ++i)
        if (Behaviour* b = all[i]; b && b->updatable_) hook(*b);
}

void BehaviourRunner::added(Behaviour& b) {
    if (b.classInfo().hasUpdate) update_.add(b);
    if (b.classInfo().hasFixedUpdate) fixed_.add(b);
    b.live_ = b.isActiveAndEnabled();
    // A disabled behaviour is queued too, because awake needs only an active object.
    if (b.object().activeInHierarchy()) queue(b);
}

void BehaviourRunner::removed(Behaviour& b) {
    if (b.classInfo().hasUpdate) update_.remove(b);
    if (b.classInfo().hasFixedUpdate) fixed_.remove(b);
    std::replace(queue_.begin(), queue_.end(), &b, static_cast<Behaviour*>(nullptr));
    std::replace(processing_.begin(), processing_.end(), &b, static_cast<Behaviour*>(nullptr));
    std::replace(passedOver_.begin(), passedOver_.end(), &b, static_cast<Behaviour*>(nullptr));
}

void BehaviourRunner::queue(Behaviour& b) {
    if (b.queued_) return;
    b.queued_ = true;
    queue_.push_back(&b);
}

void BehaviourRunner::refreshUpdatable(Behaviour& b) {
    const bool updatable = b.live_ && b.started_;
    if (updatable == b.updatable_) return;
    b.updatable_ = updatable;
    if (b.classInfo().hasUpdate) update_.changed();
    if (b.classInfo().hasFixedUpdate) fixed_.changed();
}

void BehaviourRunner::liveStateChanged(Behaviour& b, bool objectDeactivated) {
    const bool live = b.isActiveAndEnabled();
    // Disabling just the behaviour leaves its sequences running; deactivating the object stops
    // them, even if the behaviour was already disabled.
    if (objectDeactivated) b.engine().sequences().stopAllOf(&b);
    if (live == b.live_) {
        if (b.object().activeInHierarchy() && !b.awoken_) queue(b);
        return;
    }
    b.live_ = live;
    refreshUpdatable(b);
    if (live) {
        // Before the first start onEnable is left to the start pass, so it isn't called twice.
        if (b.awoken_ && b.started_)
            b.onEnable();
        else
            queue(b);
    } else if (b.awoken_ && b.started_) {
        b.onDisable();
    }
}

void BehaviourRunner::startOne(Behaviour& b) {
    if (!b.awoken_) {
        b.awoken_ = true;
        b.awake();
    }
    if (b.started_ || !b.isActiveAndEnabled()) return;
    // Set before the hooks, so a startIfPending made from inside them returns at once.
    b.started_ = true;
    b.live_ = true;
    b.onEnable();
    refreshUpdatable(b);
    b.start();
}

void BehaviourRunner::startIfPending(Behaviour& b) {
    if (b.started_ || !b.isActiveAndEnabled()) return;
    // Outside a pass the whole queue runs, so behaviours queued earlier still start first.
    if (!inStartPass_) runAwakeAndStart();
    // Inside a start pass (a start that calls another behaviour) the one behaviour starts on its own.
    if (!b.started_) startOne(b);
}

void BehaviourRunner::runAwakeAndStart(Filter only) {
    // Awake and start may activate more objects; those are handled in the same pass.
    inStartPass_ = true;
    while (!queue_.empty()) {
        processing_.swap(queue_);
        queue_.clear();
        if (only)
            for (Behaviour*& slot : processing_)
                if (slot && !only(*slot)) {
                    // Kept apart from `queue_`, which would otherwise never empty and the loop
                    // never end. `queued_` stays true, so it can't be queued twice.
                    passedOver_.push_back(slot); // still queued
                    slot = nullptr;
                }
        for (Behaviour*& slot : processing_) {
            Behaviour* b = slot;
            if (!b) continue;
            // Cleared before awake, so changes made there can queue the behaviour again.
            b->queued_ = false;
            if (!b->awoken_ && b->object().activeInHierarchy()) {
                b->awoken_ = true;
                b->awake();
            }
        }
        // A second loop, so every awake of the batch comes before its first start. A behaviour
        // still disabled here drops out and is queued again when it goes live.
        for (Behaviour*& slot : processing_) {
            Behaviour* b = slot;
            if (!b || b->started_ || !b->isActiveAndEnabled()) continue;
            b->started_ = true;
            b->live_ = true;
            b->onEnable();
            // `slot` is read again after each hook: removed() nulls it if the hook removed the
            // behaviour, and `b` must not be used then.
            if (slot) b->start();
            if (slot) refreshUpdatable(*b);
        }
        processing_.clear();
    }
    for (Behaviour* b : passedOver_)
        if (b) queue_.push_back(b);
    passedOver_.clear();
    inStartPass_ = false;
}

void BehaviourRunner::runUpdate(Filter only) {
    if (!only) return update_.run([](Behaviour& b) { b.update(); });
    update_.run([only](Behaviour& b) {
        if (only(b)) b.update();
    });
}

void BehaviourRunner::runFixedUpdate() {
    fixed_.run([](Behaviour& b) { b.fixedUpdate(); });
}

} // namespace paddock
