// Switches the drunk camera effect off when its object starts, ending a drunk-vision cutscene's look.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

class dayDreamOFF : public Behaviour {
public:
    static constexpr const char* className = "dayDreamOFF";
    static void describe(ClassBuilder<dayDreamOFF>&) {}

    void start() override;
};

} // namespace paddock
