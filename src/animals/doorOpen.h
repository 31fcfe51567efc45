// Keeps the pause button and the on-screen controls hidden on every frame while its object is active,
// even when other code shows them.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

class doorOpen : public Behaviour {
public:
    static constexpr const char* className = "doorOpen";
    static void describe(ClassBuilder<doorOpen>&) {}

    void update() override;
};

} // namespace paddock
