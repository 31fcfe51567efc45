// A running rival: every frame it slides straight at the one active route marker (the active object
// tagged "checkpoint") by at most `MoveSpeed` units a second, without turning; the markers turn it.
// With no active marker it stands.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

class race : public Behaviour {
public:
    static constexpr const char* className = "race";
    static void describe(ClassBuilder<race>& c);

    float MoveSpeed = 0; // units per second

    void update() override;
};

} // namespace paddock
