// Which shown button the autopilot presses, by its label: the ways on first (start, OK, next, play, ready,
// action), the lowest level on the level list it has not won yet, the answer that matches the picture on
// show, the lit button of a game, retry only after a failure; never the buttons that leave, pause, rate
// or share.
#pragma once

#include "app/autopilot/Sight.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace paddock {

enum class ScreenState { Playing, Won, Failed, Paused };

// What the shown buttons tell of the level: the success popup offers "Next level", the failure popup
// "Retry" without "Resume", the pause popup "Resume".
ScreenState screenState(const Sight& sight);

// The words of a label or a picture's name in lower case, split at spaces, signs and a capital after a
// small letter: "StartOK" is "start ok", "shape_circle" is "shape circle".
std::vector<std::string> labelWords(const std::string& label);

// Whether the label is of a button the autopilot leaves alone (leave, pause, pay, advertise) or that its
// needs and steering press themselves (drink, eat, sprint).
bool avoidedLabel(const std::string& label);

// The leading number of a level-list label ("3. Morning rounds"), 0 when there is none.
int levelOfLabel(const std::string& label);

class ButtonChoice {
public:
    // The button to press now, or nullptr. `won` holds the levels won so far; `unknownToo` lets it try
    // buttons of no known kind, fewest presses first, when nothing else is on offer.
    const SeenButton* pick(const Sight& sight, const std::set<int>& won, bool unknownToo);
    void pressed(const SeenButton& b) { ++presses_[b.label]; }

private:
    std::map<std::string, int> presses_;
};

} // namespace paddock
