// A behaviour some level scenes carry without any effect on play; it has no fields and does nothing.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

class Level1 : public Behaviour {
public:
    static constexpr const char* className = "Level1";
    static void describe(ClassBuilder<Level1>&) {}
};

} // namespace paddock
