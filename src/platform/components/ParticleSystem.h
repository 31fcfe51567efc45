// A particle effect; it plays for its duration once spawned. Only its timing matters to the game.
#pragma once

#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

class ParticleSystem : public Component {
public:
    static constexpr const char* className = "ParticleSystem";
    static void describe(ClassBuilder<ParticleSystem>& c) {
        c.field("duration", &ParticleSystem::duration, "seconds the effect plays");
    }

    float duration = 1;
};

} // namespace paddock
