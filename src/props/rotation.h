// Spins its object about its own up axis by 1.5 degrees a frame. The rate is per frame, so windmills and
// fans spin faster at higher frame rates (90 degrees a second at 60 frames a second).
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

class rotation : public Behaviour {
public:
    static constexpr const char* className = "rotation";
    static void describe(ClassBuilder<rotation>&) {}

    static constexpr float kDegreesPerFrame = 1.5f;

    void update() override;
};

} // namespace paddock
