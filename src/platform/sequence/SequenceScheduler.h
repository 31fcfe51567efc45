// Runs the timed sequences of the behaviours: resumes those whose wait is over, once per frame, and ends
// them when stopped, when their object is deactivated or removed. No allocation per resume.
#pragma once

#include "platform/core/IndexPool.h"
#include "platform/sequence/Sequence.h"

#include <cstdint>
#include <vector>

namespace paddock {

class Behaviour;

struct SequenceHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    bool operator==(const SequenceHandle&) const = default;
};

class SequenceScheduler {
public:
    SequenceScheduler();
    ~SequenceScheduler();
    SequenceScheduler(const SequenceScheduler&) = delete;
    SequenceScheduler& operator=(const SequenceScheduler&) = delete;

    // Runs the first step at once; the handle reads as not running once the sequence is over.
    SequenceHandle start(Sequence sequence, const Behaviour* owner);
    bool running(SequenceHandle handle) const;
    void stop(SequenceHandle handle);
    void stopAllOf(const Behaviour* owner);

    // The clock the waits are measured against, set by the frame loop.
    void setClock(double scaledTime, std::uint64_t frame) { clock_ = {scaledTime, frame}; }
    double now() const { return clock_.now; }
    std::uint64_t frame() const { return clock_.frame; }

    void resumeDue();
    std::size_t activeCount() const { return active_; }

private:
    struct Entry {
        Sequence::Handle coroutine;
        const Behaviour* owner = nullptr;
        std::uint32_t generation = 1;
        bool running = false;
        bool stopped = false;
    };
    void resume(std::uint32_t index);
    void finish(std::uint32_t index);

    std::vector<Entry> entries_;
    IndexPool indices_;
    std::size_t active_ = 0;
    SequenceClock clock_;
};

} // namespace paddock
