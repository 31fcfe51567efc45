// Which buttons stand out as lit: a game lights one of a row of like buttons (the step to dance, the
// exercise to do now) by drawing it brighter or more solid than its siblings, or by leaving it the one
// that is not greyed out. Judged from the colours the window draws this frame.
#pragma once

#include "app/autopilot/Sight.h"

#include <map>
#include <string>
#include <vector>

namespace paddock {

// How much brighter than each sibling a lit button is drawn, at least (0..1 of full brightness).
inline constexpr float kLitMargin = 0.2f;

// Sets `lit` on every button drawn clearly brighter than each other button of its group.
void markLit(std::vector<SeenButton>& buttons);

// A player's reaction: a button counts as lit once it has shown lit for a moment, so the game has seen
// its own light come on (and scored the last press) before the press comes.
class LitDelay {
public:
    static constexpr double kReaction = 0.25; // game seconds

    // Clears `lit` on the buttons of `sight` lit for less than kReaction at game time `now`.
    void settle(Sight& sight, double now);

private:
    std::map<std::string, double> litSince_; // by label, the buttons lit at the last look
};

} // namespace paddock
