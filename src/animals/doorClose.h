// Shows the controls that fit the player's state once, when it starts.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

class doorClose : public Behaviour {
public:
    static constexpr const char* className = "doorClose";
    static void describe(ClassBuilder<doorClose>&) {}

    void start() override;
};

} // namespace paddock
