// The player's controller as the scenes carry it. Its only work was a forward probe whose result nothing
// used, so it has no per-frame hook and no effect on play.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

class PlayerController : public Behaviour {
public:
    static constexpr const char* className = "PlayerController";
    static void describe(ClassBuilder<PlayerController>&) {}
};

} // namespace paddock
