// Buying horses in the stable, as a player reads it: the coin count is the number beside the coin
// picture (in the HUD while playing, in the stable), a horse's price the other number shown with its buy
// button. In the stable it pages forward through the horses, buys each one it can afford, stops at the
// first it cannot and notes that price, then pages back to the nearest horse it owns and plays with it.
// Once the coins it has seen reach a price it noted, it wants to go back to the stable.
#pragma once

#include "app/autopilot/Sight.h"

#include <optional>
#include <string>

namespace paddock {

// The number drawn beside a coin picture, if one is on show.
std::optional<int> coinCount(const Sight& sight);

class HorseShop {
public:
    // Notes the coin count on show, on any screen.
    void look(const Sight& sight);
    // On the stable screen (paging buttons with a buy or play button), the button to press next;
    // nullptr elsewhere.
    const SeenButton* pick(const Sight& sight);
    void pressed(const SeenButton& b, const Sight& sight);
    // The coins seen are enough for a horse seen in the stable and not bought yet.
    bool wantsToShop() const { return coins_ && wanted_ && *coins_ >= *wanted_; }

private:
    bool visiting_ = false;
    bool goingBack_ = false; // done looking: back to an owned horse and play
    bool pagedOn_ = false;   // pressed the next-horse button in this visit
    std::string pagedFrom_;  // the screen's texts when it did
    std::string boughtFrom_; // the screen's texts when it last pressed buy
    std::optional<int> coins_;
    std::optional<int> wanted_; // the cheapest price seen of a horse it could not afford
};

} // namespace paddock
