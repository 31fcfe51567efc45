// A plain chain link that advances only when told to (a button or an animation event calls ActivateNext);
// its trigger volume is ignored.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

class SimpleCheckpoint : public Behaviour {
public:
    static constexpr const char* className = "SimpleCheckpoint";
    static void describe(ClassBuilder<SimpleCheckpoint>& c);

    void ActivateNext();
};

} // namespace paddock
