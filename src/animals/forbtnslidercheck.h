// Hides the pause button and the on-screen controls once, when it starts.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

class forbtnslidercheck : public Behaviour {
public:
    static constexpr const char* className = "forbtnslidercheck";
    static void describe(ClassBuilder<forbtnslidercheck>&) {}

    void start() override;
};

} // namespace paddock
