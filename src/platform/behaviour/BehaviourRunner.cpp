// Awake, start and the per-frame and per-step dispatch.
#include "platform/behaviour/BehaviourRunner.h"

#include "platform/Engine.h"
#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassInfo.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>

namespace paddock {

void BehaviourRunner::added(Behaviour& b) {
    if (b.classInfo().hasUpdate) updaters_.push_back(&b);
    if (b.classInfo().hasFixedUpdate) fixedUpdaters_.push_back(&b);
    b.live_ = b.isActiveAndEnabled();
    if (b.object().activeInHierarchy()) queue(b);
}

void BehaviourRunner::removed(Behaviour& b) {
    auto erase = [&b](std::vector<Behaviour*>& list, std::size_t& holes) {
        auto it = std::find(list.begin(), list.end(), &b);
        if (it != list.end()) {
            *it = nullptr;
            ++holes;
        }
    };
    if (b.classInfo().hasUpdate) erase(updaters_, updaterHoles_);
    if (b.classInfo().hasFixedUpdate) erase(fixedUpdaters_, fixedHoles_);
    std::replace(queue_.begin(), queue_.end(), &b, static_cast<Behaviour*>(nullptr));
    std::replace(processing_.begin(), processing_.end(), &b, static_cast<Behaviour*>(nullptr));
}

void BehaviourRunner::queue(Behaviour& b) {
    if (b.queued_) return;
    b.queued_ = true;
    queue_.push_back(&b);
}

void BehaviourRunner::refreshUpdatable(Behaviour& b) { b.updatable_ = b.live_ && b.started_; }

void BehaviourRunner::liveStateChanged(Behaviour& b, bool objectDeactivated) {
    const bool live = b.isActiveAndEnabled();
    if (objectDeactivated) b.engine().sequences().stopAllOf(&b);
    if (live == b.live_) {
        if (b.object().activeInHierarchy() && !b.awoken_) queue(b);
        return;
    }
    b.live_ = live;
    refreshUpdatable(b);
    if (live) {
        if (b.awoken_ && b.started_) b.onEnable();
        else queue(b);
    } else if (b.awoken_ && b.started_) {
        b.onDisable();
    }
}

void BehaviourRunner::runAwakeAndStart() {
    // Awake and start may activate more objects; those are handled in the same pass.
    while (!queue_.empty()) {
        processing_.swap(queue_);
        queue_.clear();
        for (Behaviour*& slot : processing_) {
            Behaviour* b = slot;
            if (!b) continue;
            b->queued_ = false;
            if (!b->awoken_ && b->object().activeInHierarchy()) {
                b->awoken_ = true;
                b->awake();
            }
        }
        for (Behaviour*& slot : processing_) {
            Behaviour* b = slot;
            if (!b || b->started_ || !b->isActiveAndEnabled()) continue;
            b->started_ = true;
            b->live_ = true;
            b->onEnable();
            if (slot) b->start();
            if (slot) refreshUpdatable(*b);
        }
        processing_.clear();
    }
}

void BehaviourRunner::runUpdate() {
    const std::size_t count = updaters_.size(); // behaviours added during update wait for the next frame
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = updaters_[i];
        if (b && b->updatable_) b->update();
    }
    compact(updaters_, updaterHoles_);
}

void BehaviourRunner::runFixedUpdate() {
    const std::size_t count = fixedUpdaters_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = fixedUpdaters_[i];
        if (b && b->updatable_) b->fixedUpdate();
    }
    compact(fixedUpdaters_, fixedHoles_);
}

void BehaviourRunner::compact(std::vector<Behaviour*>& list, std::size_t& holes) {
    if (holes == 0) return;
    std::erase(list, nullptr);
    holes = 0;
}

} // namespace paddock
