// Base of every game class. The frame loop calls the hooks a class overrides: awake once when its object
// first becomes active, start once before its first update (the first time it is active and enabled),
// update every frame, fixedUpdate every physics step, and the trigger and collision notifications.
#pragma once

#include "platform/behaviour/CallArg.h"
#include "platform/scene/Component.h"
#include "platform/sequence/Sequence.h"
#include "platform/sequence/SequenceScheduler.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace paddock {

class Collider;
class Engine;

class Behaviour : public Component {
public:
    virtual void awake() {}
    virtual void start() {}
    virtual void update() {}
    virtual void fixedUpdate() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onCollisionEnter(Collider&) {}
    // True for presentation that follows what the screen shows rather than the level's play (a hint that
    // hides under a popup): it starts and updates while the level is held, as objects kept across scenes do.
    virtual bool goesOnWhileLevelHeld() const { return false; }

    Engine& engine() const;

    // Timed sequences owned by this behaviour.
    SequenceHandle startSequence(Sequence sequence);
    void stopSequence(SequenceHandle& handle);
    void stopAllSequences();
    bool sequenceRunning(SequenceHandle handle) const;

    // Calls one of this class's own operations by name after `delay` seconds of scaled time.
    void invoke(std::string_view operation, float delay, CallArg arg = {});
    void invokeRepeating(std::string_view operation, float delay, float interval);
    void cancelInvoke();
    void cancelInvoke(std::string_view operation);
    bool isInvoking(std::string_view operation) const;

    bool started() const { return started_; }
    // Runs the start of a live behaviour that has not started yet; the notices, named calls and clicks
    // call it first, so they never reach a behaviour before its start.
    void startIfPending();

protected:
    void refreshLiveState() override;
    void attached() final;
    void detaching() override;

private:
    friend class BehaviourRunner;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;      // enabled and active in the hierarchy
    bool updatable_ = false; // live and started: the per-frame hooks run
    bool queued_ = false;    // waiting in the runner's awake/start queue

    // Positions in the runner's hook lists.
    std::uint32_t updateIndex_ = 0;
    std::uint32_t fixedIndex_ = 0;
};

} // namespace paddock
