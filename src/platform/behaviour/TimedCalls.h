// Named calls of a behaviour's own operations after a delay, and repeating timers, in scaled time. They
// keep running while the object is inactive and end only when the object is removed or they are cancelled.
#pragma once

#include "platform/behaviour/CallArg.h"

#include <cstdint>
#include <string>
#include <vector>

namespace paddock {

class Behaviour;

class TimedCalls {
public:
    // `interval` > 0 repeats the call every `interval` seconds after the first.
    void schedule(Behaviour& owner, std::string operation, CallArg arg, double due, float interval);
    void cancel(const Behaviour& owner);
    void cancel(const Behaviour& owner, std::string_view operation);
    bool pending(const Behaviour& owner, std::string_view operation) const;
    // Runs every call due by `now`, earliest first, scheduling order among equals.
    void runDue(double now);
    bool empty() const { return calls_.empty(); }

private:
    struct Call {
        Behaviour* owner;
        std::string operation;
        CallArg arg;
        double due;
        float interval;
        std::uint64_t order;
        bool cancelled = false;
    };
    std::vector<Call> calls_;
    std::vector<std::size_t> dueNow_;
    std::uint64_t nextOrder_ = 0;
};

} // namespace paddock
