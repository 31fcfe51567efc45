// A stop zone: a rival entering it plays its idle look and has its body frozen on every axis. The run
// itself moves the position directly, so the rival stops only because its route ends.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

class stop_racer : public Behaviour {
public:
    static constexpr const char* className = "stop_racer";
    static void describe(ClassBuilder<stop_racer>&) {}

    void onTriggerEnter(Collider& other) override;
};

} // namespace paddock
