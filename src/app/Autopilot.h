// The autopilot for unattended play. It plays as a player does: it looks at what the window would draw
// (autopilot/Sight), presses shown buttons by their labels (autopilot/ButtonChoice), learning from what
// each press did (autopilot/ButtonEffects), heads for the volumes the level puts in front of the player
// (autopilot/WorldGoal), trying marked spots it has not stood in yet (autopilot/PlaceMemory), else for
// what the shown objective names (autopilot/ObjectiveWords, NamedGoal, meeting moving things on their
// tracks by MotionMemory, pressing the button the objective names by ObjectiveButton) with the movement
// axes (autopilot/Steering), along the navigation mesh where there is one (autopilot/NavRoute) and round
// the hazards (autopilot/HazardDetour), and keeps a line a level (autopilot/LevelTally). In the mini-games
// it answers by the picture on show (autopilot/AnswerMatch), presses the button drawn lit
// (autopilot/LitButtons) and taps fast while a bar answers the taps (autopilot/BarTapping); in the stable
// it buys the horses its coins reach (autopilot/HorseShop), and comes back to the stable from the level
// list once the coins it has seen reach a price it saw there. It presses only what the window's hit test
// says a press at the button's middle reaches (never beneath a popup), closes an ad that covers the
// screen, and never uses the keys that end a level outright.
#pragma once

#include "app/autopilot/BarTapping.h"
#include "app/autopilot/ButtonChoice.h"
#include "app/autopilot/ButtonEffects.h"
#include "app/autopilot/HorseShop.h"
#include "app/autopilot/LevelTally.h"
#include "app/autopilot/LitButtons.h"
#include "app/autopilot/MotionMemory.h"
#include "app/autopilot/NamedGoal.h"
#include "app/autopilot/PlaceMemory.h"
#include "app/autopilot/Steering.h"

#include <cstdint>
#include <iosfwd>
#include <set>
#include <string>

namespace paddock {

class Button;
class Engine;

class Autopilot {
public:
    static constexpr double kThinkEvery = 0.1;    // game seconds between looks at the screen
    static constexpr double kPressEvery = 0.3;    // game seconds between presses
    static constexpr double kTryUnknownAfter = 3; // idle seconds before buttons of no known kind
    static constexpr double kAttemptLimit = 240;  // game seconds an attempt may take before a retry
    static constexpr int kMaxAttempts = 3;        // attempts at a level before the autopilot stops
    static constexpr float kSprintFrom = 0.6f;    // stamina above which it holds the sprint button

    explicit Autopilot(std::ostream& out) : out_(out) {}

    void beforeFrame(Engine& engine, std::int64_t frame);
    // The table of every level played.
    void finish();
    const std::set<int>& won() const { return won_; }

private:
    void think(Engine& engine, const Sight& sight, double now);
    void playing(Engine& engine, const Sight& sight, double now);
    bool press(Engine& engine, const SeenButton& b, const Sight& sight, double now);
    void noteScene(Engine& engine, double now);
    void sprint(Engine& engine, const Sight& sight, bool going);
    void tap(Engine& engine, double now);

    std::ostream& out_;
    ButtonChoice choice_;
    ButtonEffects effects_;
    PlaceMemory places_;
    Steering steering_;
    LevelTally tally_;
    BarTapping tapping_;
    HorseShop shop_;
    LitDelay litDelay_;
    bool escapeHeld_ = false; // the back key, held for one frame
    bool tappedOnce_ = false; // the first tap is logged, the rest are not
    MotionMemory memory_;
    NamedGoals named_;
    std::set<int> won_;
    int nextLevel_ = 1;        // the level the next start of play begins; 0 when a run starts in play,
                               // as the level's number is not on show there
    bool attemptOpen_ = false; // a level attempt runs and is not decided yet
    Ref<Button> sprintHeld_;   // the sprint button it holds down, if any
    std::string scene_;
    std::size_t loads_ = 0; // scene loads seen so far
    double lastThink_ = -1;
    double lastPress_ = -1;
    double idleSince_ = 0;
    double lastAsked_ = 0; // game time the level last asked for a place (a need, checkpoint, named thing)
    bool pressedInAttempt_ = false; // a button was pressed in this attempt (its start, at least)
};

} // namespace paddock
