// The motor's tuning fields.
#include "platform/motor/MotorTuning.h"

namespace paddock {

// Binds the four tuning members to field names, each with its unit, so that data can set what
// PlayerMotor takes through values() on a step.
void MotorTuning::describe(ClassBuilder<MotorTuning>& c) {
    c.field("speed", &MotorTuning::speed, "units per second at full forward");
    c.field("sprintSpeed", &MotorTuning::sprintSpeed, "units per second at full forward while sprinting");
    c.field("turnRate", &MotorTuning::turnRate, "degrees per second at full turn");
    c.field("acceleration", &MotorTuning::acceleration, "units per second per second, up and down");
}

} // namespace paddock
