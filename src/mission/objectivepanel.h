// A marker behaviour placed on objective panels; it has no fields and does nothing.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

class objectivepanel : public Behaviour {
public:
    static constexpr const char* className = "objectivepanel";
    static void describe(ClassBuilder<objectivepanel>&) {}
};

} // namespace paddock
