// Delayed and repeating named calls.
#include "platform/behaviour/TimedCalls.h"

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassInfo.h"
#include "platform/core/TimeSlack.h"

#include <algorithm>

namespace paddock {

// Keeps named calls in one list and runs those that fall due. Cancelling only marks an entry,
// because runDue holds indices into the list while operations run, and these may schedule or
// cancel; marked entries are erased once its loop ends.
void TimedCalls::schedule(Behaviour& owner, std::string operation, CallArg arg, double due, float interval) {
    calls_.push_back({&owner, std::move(operation), std::move(arg), due, interval, nextOrder_++});
}

void TimedCalls::cancel(const Behaviour& owner) {
    for (Call& c : calls_)
        if (c.owner == &owner) c.cancelled = true;
}

void TimedCalls::cancel(const Behaviour& owner, std::string_view operation) {
    for (Call& c : calls_)
        if (c.owner == &owner && c.operation == operation) c.cancelled = true;
}

bool TimedCalls::pending(const Behaviour& owner, std::string_view operation) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
        return !c.cancelled && c.owner == &owner && c.operation == operation;
    });
}

void TimedCalls::runDue(double now) {
    dueNow_.clear();
    for (std::size_t i = 0; i < calls_.size(); ++i)
        if (!calls_[i].cancelled && calls_[i].due <= now + kTimeSlack) dueNow_.push_back(i);
    // Sorts indices, not entries, so calls_ keeps its layout; order settles equal due times.
    std::sort(dueNow_.begin(), dueNow_.end(), [this](std::size_t a, std::size_t b) {
        const Call &x = calls_[a], &y = calls_[b];
        return x.due != y.due ? x.due < y.due : x.order < y.order;
    });
    // Calls scheduled while these run join calls_ at the end and wait for a later frame.
    for (std::size_t index : dueNow_) {
        // An operation run earlier in this pass may have cancelled this one.
        if (calls_[index].cancelled) continue;
        Behaviour* owner = calls_[index].owner;
        // Copied because the operation may schedule, which can reallocate calls_ and leave
        // references dangling.
        const std::string operation = calls_[index].operation;
        const CallArg arg = calls_[index].arg;
        // Settled before the call, so an operation can cancel its own timer or reschedule itself.
        // A repeat runs once per pass: due 1.0, interval 0.5, now 2.2 leaves due at 1.5 for the
        // next pass.
        if (calls_[index].interval > 0)
            calls_[index].due += calls_[index].interval;
        else
            calls_[index].cancelled = true;
        owner->classInfo().call(*owner, operation, arg); // an unknown name calls nothing
    }
    std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

} // namespace paddock
