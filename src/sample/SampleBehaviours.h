// Two small behaviours for the platform sample scene: a sign that counts seconds with a timed sequence,
// and a volume that logs what enters and leaves it. They show scene authors the platform at work.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"
#include "platform/ui/Text.h"

namespace paddock {

class ClassRegistry;

class SampleTicker : public Behaviour {
public:
    static constexpr const char* className = "SampleTicker";
    static void describe(ClassBuilder<SampleTicker>& c);

    Ref<Text> display;
    float interval = 1;
    int ticks = 0;

    void start() override;
    void Restart();

private:
    Sequence tick();
    SequenceHandle running_;
};

class SampleTriggerLog : public Behaviour {
public:
    static constexpr const char* className = "SampleTriggerLog";
    static void describe(ClassBuilder<SampleTriggerLog>& c);

    int inside = 0;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

void registerSampleClasses(ClassRegistry& registry);

} // namespace paddock
