// Sequence bookkeeping: entries are reused slots, so handles of ended sequences read as not running.
#include "platform/sequence/SequenceScheduler.h"

#include "platform/core/TimeSlack.h"

namespace paddock {

SequenceScheduler::SequenceScheduler() {
    entries_.reserve(64);
}

SequenceScheduler::~SequenceScheduler() {
    for (Entry& e : entries_)
        if (e.coroutine) e.coroutine.destroy();
}

SequenceHandle SequenceScheduler::start(Sequence sequence, const Behaviour* owner) {
    Sequence::Handle coroutine = sequence.release();
    if (!coroutine) return {};
    coroutine.promise().clock = &clock_;
    coroutine.promise().stepTime = clock_.now;
    const std::uint32_t index = indices_.acquire();
    if (index == entries_.size()) entries_.push_back({});
    Entry& e = entries_[index];
    e.coroutine = coroutine;
    e.owner = owner;
    e.stopped = false;
    ++active_;
    const SequenceHandle handle{index, e.generation};
    resume(index);
    return handle;
}

bool SequenceScheduler::running(SequenceHandle handle) const {
    if (handle.generation == 0 || handle.index >= entries_.size()) return false;
    const Entry& e = entries_[handle.index];
    return e.generation == handle.generation && e.coroutine && !e.stopped;
}

void SequenceScheduler::stop(SequenceHandle handle) {
    if (!running(handle)) return;
    Entry& e = entries_[handle.index];
    e.stopped = true;
    if (!e.running) finish(handle.index); // a running sequence that stops itself ends when it next waits
}

void SequenceScheduler::stopAllOf(const Behaviour* owner) {
    for (std::uint32_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (!e.coroutine || e.owner != owner || e.stopped) continue;
        e.stopped = true;
        if (!e.running) finish(i);
    }
}

void SequenceScheduler::resumeDue() {
    // Sequences started during this pass have run their first step and wait for a later frame. The
    // clock does not change during the pass.
    const std::uint64_t frame = clock_.frame;
    const double now = clock_.now + kTimeSlack;
    const auto count = static_cast<std::uint32_t>(entries_.size());
    for (std::uint32_t i = 0; i < count; ++i) {
        const Entry& e = entries_[i];
        if (!e.coroutine || e.stopped || e.running) continue;
        auto& p = e.coroutine.promise();
        if (frame < p.wakeFrame || now < p.wakeTime) continue;
        p.stepTime = p.timedWait ? p.wakeTime : clock_.now;
        resume(i);
    }
}

void SequenceScheduler::resume(std::uint32_t index) {
    entries_[index].running = true;
    entries_[index].coroutine.resume(); // may start more sequences: entries_ may grow
    Entry& e = entries_[index];
    e.running = false;
    if (e.stopped || e.coroutine.done()) finish(index);
}

void SequenceScheduler::finish(std::uint32_t index) {
    Entry& e = entries_[index];
    e.coroutine.destroy();
    e.coroutine = {};
    e.owner = nullptr;
    e.stopped = false;
    if (++e.generation == 0) e.generation = 1;
    indices_.release(index);
    --active_;
}

} // namespace paddock
