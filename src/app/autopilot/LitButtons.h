// Which buttons stand out as lit: a game lights one of a row of like buttons (the step to dance, the
// exercise to do now) by drawing it brighter or more solid than its siblings, or by leaving it the one
// that is not greyed out. Judged from the colours the window draws this frame.
#pragma once

#include "app/autopilot/Sight.h"

#include <vector>

namespace paddock {

// How much brighter than each sibling a lit button is drawn, at least (0..1 of full brightness).
inline constexpr float kLitMargin = 0.2f;

// Sets `lit` on every button drawn clearly brighter than each other button of its group.
void markLit(std::vector<SeenButton>& buttons);

} // namespace paddock
