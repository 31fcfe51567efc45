// Deriving the movement axes from the held keys.
#include "platform/backend/sdl2/KeyboardAxes.h"

#include "platform/services/Input.h"

namespace paddock {
namespace {

// Turns held keys into two axis values of -1, 0 or 1 and passes changes on to Input. Either key of
// a pair counts once, and opposite directions cancel to 0.
float axisFrom(const Input& input, const char* plusA, const char* plusB, const char* minusA,
               const char* minusB) {
    const bool plus = input.getKey(plusA) || input.getKey(plusB);
    const bool minus = input.getKey(minusA) || input.getKey(minusB);
    return static_cast<float>(plus) - static_cast<float>(minus);
}

} // namespace

void KeyboardAxes::update(Input& input) {
    const float vertical = axisFrom(input, "W", "Up", "S", "Down");
    const float horizontal = axisFrom(input, "D", "Right", "A", "Left");
    // The comparison is with the value last derived from the keys, not with what Input holds, so
    // unchanged keys leave a scripted axis alone.
    if (vertical != vertical_) input.setAxis("Vertical", vertical);
    if (horizontal != horizontal_) input.setAxis("Horizontal", horizontal);
    vertical_ = vertical;
    horizontal_ = horizontal;
}

} // namespace paddock
