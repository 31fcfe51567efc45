// Sample behaviours.
#include "sample/SampleBehaviours.h"

#include "platform/Engine.h"
#include "platform/behaviour/ClassRegistry.h"
#include "platform/physics/Collider.h"

namespace paddock {

// Two sample behaviours and their registration. The ticker runs one endless sequence and keeps its
// handle, so that Restart() can end the old run before it begins a new one. The trigger log keeps
// a count from paired enter and exit callbacks.
void SampleTicker::describe(ClassBuilder<SampleTicker>& c) {
    c.field("display", &SampleTicker::display, "the text that shows the count");
    c.field("interval", &SampleTicker::interval, "seconds between ticks");
    c.runtime("ticks", &SampleTicker::ticks, "ticks so far");
    c.op("Restart", &SampleTicker::Restart, "count again from zero");
}

void SampleTicker::start() {
    running_ = startSequence(tick());
}

void SampleTicker::Restart() {
    // Stopped first, or the old loop would go on beside the new one and both would raise ticks.
    stopSequence(running_);
    ticks = 0;
    running_ = startSequence(tick());
}

Sequence SampleTicker::tick() {
    for (;;) {
        // Written before the wait, so "tick 0" shows at once; with no display the count still
        // runs.
        if (Text* t = display.get()) t->text = "tick " + std::to_string(ticks);
        // The interval is read again each round, so a change applies from the next wait.
        co_await seconds(interval);
        ++ticks;
    }
}

void SampleTriggerLog::describe(ClassBuilder<SampleTriggerLog>& c) {
    c.runtime("inside", &SampleTriggerLog::inside, "colliders inside the volume");
}

void SampleTriggerLog::onTriggerEnter(Collider& other) {
    ++inside;
    engine().log().line("enter " + other.object().name());
}

void SampleTriggerLog::onTriggerExit(Collider& other) {
    --inside;
    engine().log().line("leave " + other.object().name());
}

void registerSampleClasses(ClassRegistry& r) {
    r.add<SampleTicker>();
    r.add<SampleTriggerLog>();
}

} // namespace paddock
