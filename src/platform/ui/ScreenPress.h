// A positional press without a window: at a point of a screen of a given size, as the window lays the UI
// out now, going through the window's own hit test. The input script's tap and the autopilot press this
// way, so they reach exactly what a mouse or a finger at that point would.
#pragma once

#include "platform/core/Math.h"

namespace paddock {

class Button;
class World;

// The button a press at `point` of a `screen`-sized window reaches now, or null.
Button* buttonReachedAt(const World& world, Vec2 screen, Vec2 point);
// Whether a press at the middle of `button`, as laid out on such a window, reaches that button.
bool reachedAtItsMiddle(const World& world, Vec2 screen, const Button& button);
// A tap at `point`: pointer down, pointer up and a click on the button it reaches, as a mouse press and
// release there make them. The button pressed, or null when the tap reached none that can be pressed.
Button* tapAt(const World& world, Vec2 screen, Vec2 point);

} // namespace paddock
