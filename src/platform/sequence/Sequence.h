// Timed sequences as C++20 coroutines. A behaviour writes
//     Sequence StartLevel() { co_await seconds(1); ...; co_await nextFrame(); }
// and starts it with startSequence(StartLevel()), which runs the first step at once. Waits are in scaled
// seconds and always last at least until the next frame; a wait ends at its due time (the sequence resumes
// in the first frame at or after it) and the next wait counts from that due time.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace paddock {

// The scheduler's clock, which the waits read: scaled seconds and the frame number.
struct SequenceClock {
    double now = 0;
    std::uint64_t frame = 0;
};

class Sequence {
public:
    struct promise_type {
        const SequenceClock* clock = nullptr; // set when a scheduler takes the sequence
        double wakeTime = 0;                  // scaled seconds
        std::uint64_t wakeFrame = 0;          // the first frame it may resume in
        // The time the current step counts from: the due time of the wait it resumed from, or the clock
        // for the first step and after a frame wait. A wait counts from here, so waits do not round up
        // to whole frames and add up.
        double stepTime = 0;
        bool timedWait = false; // the current wait ends at wakeTime

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() {
        if (handle_) handle_.destroy();
    }

    // Hands the coroutine over to a scheduler.
    Handle release() { return std::exchange(handle_, {}); }

private:
    explicit Sequence(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// Waits last at least until the next frame. Inline, as a resume is a hot path.
struct SecondsWait {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle handle) const noexcept {
        auto& p = handle.promise();
        p.wakeTime = p.stepTime + static_cast<double>(seconds);
        p.wakeFrame = p.clock->frame + 1;
        p.timedWait = true;
    }
    void await_resume() const noexcept {}
};

struct FrameWait {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle handle) const noexcept {
        auto& p = handle.promise();
        p.wakeTime = p.clock->now;
        p.wakeFrame = p.clock->frame + 1;
        p.timedWait = false;
    }
    void await_resume() const noexcept {}
};

// Wait this many seconds of scaled time.
inline SecondsWait seconds(float s) {
    return SecondsWait{s};
}
// Wait until the next frame.
inline FrameWait nextFrame() {
    return FrameWait{};
}

} // namespace paddock
