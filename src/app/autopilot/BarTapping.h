// Tapping a button fast while it fills a draining bar (the pump that fills the trough): the autopilot
// learns it as a player does, from a press after which a bar on show rose a little, and then taps that
// button several times a second for as long as the bar keeps rising with the taps and both are on show.
// A bar draining steadily (other than the needs bars, which have their own buttons) is the cue to try
// the buttons on show at once, not after the usual wait.
#pragma once

#include "app/autopilot/Sight.h"

#include <string>
#include <vector>

namespace paddock {

class BarTapping {
public:
    static constexpr double kTapEvery = 0.125;  // game seconds between taps: eight a second at most
    static constexpr float kLeastRise = 0.002f; // a rise of the fill this small counts
    static constexpr float kMostRise = 0.3f;    // a press that fills more is no tap (a drink, a meal)
    static constexpr int kMissesToForget = 10;  // looks in a row without a rise while tapping
    static constexpr int kDrainingLooks = 3;    // looks in a row a bar must fall to count as draining

    // One look at the screen: learns from the press before it and picks the button to tap, if any.
    // `playing` is false while a popup decides or pauses the level.
    void look(const Sight& sight, bool playing);
    // A button was pressed (not a tap): the next look tells whether it fills a bar.
    void pressed(const SeenButton& b, const Sight& sight);
    // The button to tap at game time `now`, when a tap is due; nullptr otherwise.
    Button* due(double now);
    // A bar drains on show and no button is known to fill it yet: time to try the buttons.
    bool wantsTry() const { return draining_ && tapLabel_.empty(); }
    void tapped(double now) { lastTap_ = now; }

private:
    std::vector<SeenBar> before_; // the bars when the last press was made
    std::string pressedLabel_;    // that press's button, until the next look
    std::string tapLabel_;        // the button learned to fill `barName_`
    std::string barName_;
    float lastFill_ = -1;
    int misses_ = 0;
    Ref<Button> target_;
    double lastTap_ = -1;
    std::vector<SeenBar> lastBars_; // the bars at the last look
    std::vector<int> falls_;        // looks in a row each of them fell, by the same index
    bool draining_ = false;

    void noteDrain(const Sight& sight);
};

} // namespace paddock
