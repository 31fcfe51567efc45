// Behaviour services: sequences and named calls go through the engine's schedulers.
#include "platform/behaviour/Behaviour.h"

#include "platform/Engine.h"
#include "platform/behaviour/BehaviourRunner.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace paddock {

// Hands a behaviour's requests to the engine of its world: sequences to one scheduler, named calls
// to another, life-cycle changes to the runner. The behaviour passes itself as owner, so its work
// can be stopped as a group. attached enters it in the runner, refreshLiveState reports changes
// after that, and detaching withdraws it from the schedulers and the runner.
Engine& Behaviour::engine() const {
    return world().engine();
}

// Tests the object and not the enabled flag, so a disabled behaviour on an active object can still
// start sequences.
SequenceHandle Behaviour::startSequence(Sequence sequence) {
    // A sequence of an inactive object would be stopped at once; it does not start at all.
    if (!object().activeInHierarchy()) return {};
    return engine().sequences().start(std::move(sequence), this);
}

void Behaviour::stopSequence(SequenceHandle& handle) {
    engine().sequences().stop(handle);
    // The caller's handle goes back to the empty value that startSequence returns for an inactive
    // object.
    handle = {};
}

void Behaviour::stopAllSequences() {
    engine().sequences().stopAllOf(this);
}

bool Behaviour::sequenceRunning(SequenceHandle handle) const {
    return engine().sequences().running(handle);
}

void Behaviour::invoke(std::string_view operation, float delay, CallArg arg) {
    // The name is copied because the caller's view may be gone when the call is due. The last
    // argument is the repeat interval, 0 for a single call.
    engine().timedCalls().schedule(*this, std::string(operation), std::move(arg),
                                   engine().time().time() + static_cast<double>(delay), 0.0f);
}

void Behaviour::invokeRepeating(std::string_view operation, float delay, float interval) {
    engine().timedCalls().schedule(*this, std::string(operation), {},
                                   engine().time().time() + static_cast<double>(delay), interval);
}

void Behaviour::cancelInvoke() {
    engine().timedCalls().cancel(*this);
}
void Behaviour::cancelInvoke(std::string_view operation) {
    engine().timedCalls().cancel(*this, operation);
}
bool Behaviour::isInvoking(std::string_view operation) const {
    return engine().timedCalls().pending(*this, operation);
}

void Behaviour::startIfPending() {
    if (!started_) engine().behaviours().startIfPending(*this);
}

void Behaviour::refreshLiveState() {
    const bool objectDeactivated = !object().activeInHierarchy();
    engine().behaviours().liveStateChanged(*this, objectDeactivated);
}

void Behaviour::attached() {
    engine().behaviours().added(*this);
}

void Behaviour::detaching() {
    Engine& e = engine();
    e.sequences().stopAllOf(this);
    e.timedCalls().cancel(*this);
    e.behaviours().removed(*this);
}

} // namespace paddock
