// The movement axes from held keys: "Vertical" from W/S or Up/Down, "Horizontal" from A/D or Left/Right.
// An axis is written to Input only when the keys change it, so an axis an input script set stays set
// until the player touches the keys.
#pragma once

namespace paddock {

class Input;

class KeyboardAxes {
public:
    // Call once a frame after the key events went into `input`.
    void update(Input& input);

private:
    float vertical_ = 0;
    float horizontal_ = 0;
};

} // namespace paddock
