// What the presses of each button did. A press that changed nothing on screen is not repeated while the
// screen stays as it was (a player does not keep pressing a button that does nothing), and a press that
// filled a bar marks its button as the one that fills that bar, to be pressed on until the bar is full
// (a chore done by tapping).
#pragma once

#include "app/autopilot/Sight.h"

#include <map>
#include <optional>
#include <string>

namespace paddock {

class ButtonEffects {
public:
    static constexpr double kSettle = 0.25; // game seconds a press is given to show its effect

    void pressed(const std::string& label, const Sight& before, double now);
    // Looks at the screen at game time `now` for the effect of the last press.
    void look(const Sight& sight, double now);
    // The button's last press changed nothing, and the screen is still as it left it.
    bool spent(const std::string& label, const Sight& sight) const;
    // The button fills a bar on show that is not full yet.
    bool fills(const std::string& label, const Sight& sight) const;

private:
    struct Press {
        std::string label;
        std::string screen;
        std::vector<SeenBar> bars;
        double at = 0;
    };
    // The screen's shown buttons (lit or not), texts, objective list, marked volumes and body, as one text.
    static std::string screen(const Sight& sight);

    std::optional<Press> pending_;
    std::map<std::string, std::string> spent_; // label: the screen its press left unchanged
    std::map<std::string, std::string> fills_; // label: the bar its presses fill
};

} // namespace paddock
