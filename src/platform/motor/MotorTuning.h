// How the player's motor drives a body: walking and sprinting speed, turn rate and acceleration. Placed
// on the driven body; a body without one is driven with these defaults.
#pragma once

#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

class MotorTuning : public Component {
public:
    static constexpr const char* className = "MotorTuning";
    static void describe(ClassBuilder<MotorTuning>& c);

    struct Values {
        float speed = 5.0f;         // units per second at full "Vertical"
        float sprintSpeed = 9.0f;   // units per second at full "Vertical" while sprinting
        float turnRate = 120.0f;    // degrees per second at full "Horizontal"
        float acceleration = 20.0f; // units per second per second, speeding up and braking alike
    };

    float speed = Values{}.speed;
    float sprintSpeed = Values{}.sprintSpeed;
    float turnRate = Values{}.turnRate;
    float acceleration = Values{}.acceleration;

    Values values() const { return {speed, sprintSpeed, turnRate, acceleration}; }
};

} // namespace paddock
