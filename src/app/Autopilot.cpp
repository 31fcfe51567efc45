// The autopilot's frame: look, note the level's state, then press, steer or both.
#include "app/Autopilot.h"

#include "app/autopilot/HazardDetour.h"
#include "app/autopilot/NamedGoal.h"
#include "app/autopilot/NavRoute.h"
#include "app/autopilot/ObjectiveButton.h"
#include "app/autopilot/WorldGoal.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"

#include <algorithm>
#include <ostream>
#include <utility>

namespace paddock {

void Autopilot::beforeFrame(Engine& engine, std::int64_t) {
    const double now = engine.time().unscaledTime();
    if (escapeHeld_) {
        engine.input().keyUp("Escape");
        escapeHeld_ = false;
    }
    tap(engine, now);
    if (lastThink_ >= 0 && now - lastThink_ < kThinkEvery - 1e-9) return;
    lastThink_ = now;
    noteScene(engine, now);
    Sight sight = look(engine);
    litDelay_.settle(sight, now);
    effects_.look(sight, now);
    places_.look(sight, now);
    think(engine, sight, now);
}

// Taps come between looks, as fast as a player taps, while a bar answers them.
void Autopilot::tap(Engine& engine, double now) {
    Button* b = tapping_.due(now);
    if (!b || !reachesNow(engine, *b) || !b->click()) return;
    tapping_.tapped(now);
    idleSince_ = now;
    if (!std::exchange(tappedOnce_, true)) engine.log().line("autopilot: tapping fast");
}

// A new play of a level starts when the gameplay scene is (re)loaded.
void Autopilot::noteScene(Engine& engine, double now) {
    const std::string& scene = engine.scenes().activeScene();
    const bool reloaded = engine.scenes().loads().size() != loads_;
    loads_ = engine.scenes().loads().size();
    if (scene == "main_scene" && scene_.empty()) nextLevel_ = 0; // started in play: number unknown
    if (scene == "main_scene" && (scene != scene_ || reloaded)) {
        memory_.clear();
        named_.clear();
        tally_.started(nextLevel_, now);
        places_.restart();
        lastAsked_ = now;
        pressedInAttempt_ = false;
        attemptOpen_ = true;
        idleSince_ = now;
    }
    scene_ = scene;
}

bool Autopilot::press(Engine& engine, const SeenButton& b, const Sight& sight, double now) {
    if (lastPress_ >= 0 && now - lastPress_ < kPressEvery) return false;
    if (!b.button || !b.reachable || !reachesNow(engine, *b.button) || !b.button->click()) return false;
    lastPress_ = now;
    idleSince_ = now;
    choice_.pressed(b);
    effects_.pressed(b.label, sight, now);
    pressedInAttempt_ = true;
    tapping_.pressed(b, sight);
    shop_.pressed(b, sight);
    engine.log().line("autopilot: press " + b.label);
    return true;
}

void Autopilot::think(Engine& engine, const Sight& sight, double now) {
    if (sight.covered) {
        // An ad over the whole screen: nothing under it shows or can be reached. Its close button ends it;
        // without one, the autopilot waits.
        steering_.stop(engine.input());
        sprint(engine, sight, false);
        for (const SeenButton& b : sight.buttons) {
            const std::vector<std::string> words = labelWords(b.label);
            if (b.usable() && std::find(words.begin(), words.end(), "close") != words.end()) {
                press(engine, b, sight, now);
                break;
            }
        }
        return;
    }
    const ScreenState state = screenState(sight);
    if (state != ScreenState::Playing) steering_.stop(engine.input());
    tapping_.look(sight, state == ScreenState::Playing);
    shop_.look(sight);
    if (attemptOpen_ && (state == ScreenState::Won || state == ScreenState::Failed)) {
        attemptOpen_ = false;
        const bool won = state == ScreenState::Won;
        const int attempts = tally_.decided(won, now, out_);
        if (won) {
            won_.insert(tally_.level());
            nextLevel_ = tally_.level() + 1;
        } else if (attempts >= kMaxAttempts) {
            engine.application().quit(); // this level is beyond it; end the session
            return;
        }
    }
    if (state == ScreenState::Failed) {
        if (const SeenButton* retry = sight.button("Retry"); retry && press(engine, *retry, sight, now))
            nextLevel_ = tally_.level();
        return;
    }
    // The level list with nothing left to win ends the session.
    bool levelList = false;
    for (const SeenButton& b : sight.buttons)
        levelList = levelList || levelOfLabel(b.label) > 0;
    if (levelList && !choice_.pick(sight, won_, false, effects_)) {
        engine.application().quit();
        return;
    }
    // Coins enough for a horse seen in the stable: back to the menu with the back key, on to the stable.
    if (levelList && shop_.wantsToShop()) {
        if (!escapeHeld_) engine.log().line("autopilot: back to the stable");
        engine.input().keyDown("Escape");
        escapeHeld_ = true;
        return;
    }
    if (attemptOpen_ && state == ScreenState::Playing && tally_.attemptSeconds(now) > kAttemptLimit) {
        // Stuck: pause, and the pause popup's retry starts again.
        for (const SeenButton& b : sight.buttons)
            if (b.usable() && lowered(b.label).find("pause") != std::string::npos)
                press(engine, b, sight, now);
        return;
    }
    if (state == ScreenState::Paused && attemptOpen_ && tally_.attemptSeconds(now) > kAttemptLimit) {
        if (const SeenButton* retry = sight.button("Retry"); retry && press(engine, *retry, sight, now)) {
            attemptOpen_ = false;
            nextLevel_ = tally_.level();
            if (tally_.decided(false, now, out_) >= kMaxAttempts) engine.application().quit();
        }
        return;
    }
    playing(engine, sight, now);
}

void Autopilot::playing(Engine& engine, const Sight& sight, double now) {
    memory_.see(sight, now);
    const ObjectiveWords words(sight);
    const std::optional<NamedGoal> named = named_.pick(sight, words, memory_);
    // What the objective names goes before a spot tried on chance, until standing there comes to nothing.
    const bool namedSpent = named && !named->stay && places_.lingered(named->point, sight, now);
    std::optional<Goal> goal;
    if (!named || namedSpent || !named->beforeCheckpoint) goal = worldGoal(sight, places_);
    if (named && !namedSpent && (!goal || !goal->asked)) {
        if (named->stay)
            goal.reset();
        else
            goal = Goal{named->point, true};
    }
    // A spot tried on chance waits until the level has been started and has asked for nothing a while.
    if (goal && goal->asked) lastAsked_ = now;
    const bool calm = pressedInAttempt_ && now - std::max(lastAsked_, idleSince_) > kTryUnknownAfter;
    if (goal && !goal->asked && !calm) goal.reset();
    if (goal) {
        const Vec3 corner = nextCorner(engine.navigation(), sight.bodyPosition, goal->point);
        steering_.steer(engine.input(), sight.bodyPosition, sight.bodyForward,
                        aroundHazards(hazards(sight), sight.bodyPosition, corner), now);
    } else
        steering_.stop(engine.input());
    sprint(engine, sight, goal.has_value());
    if (const SeenButton* b = shop_.pick(sight)) {
        press(engine, *b, sight, now);
        return;
    }
    // A bar running low with no water or food on show: the HUD's drink and eat buttons.
    for (const auto& [bar, label] : {std::pair{"stamina", "DrinkButton"}, std::pair{"hunger", "EatButton"}})
        if (sight.barFill(bar) < kLowBar)
            if (const SeenButton* b = sight.button(label); b && b->usable() && press(engine, *b, sight, now))
                return;
    if (const SeenButton* b = objectiveButton(sight, words); b && press(engine, *b, sight, now)) return;
    // Buttons of no known kind are tried when the level asks for no place, before spots tried on chance.
    const bool idle = now - idleSince_ > kTryUnknownAfter;
    const bool tryUnknown = (!(goal && goal->asked) && idle) || tapping_.wantsTry();
    if (const SeenButton* b = choice_.pick(sight, won_, tryUnknown, effects_)) {
        if (const int level = levelOfLabel(b->label)) {
            if (press(engine, *b, sight, now)) nextLevel_ = level;
            return;
        }
        press(engine, *b, sight, now);
    }
}

// Held while heading somewhere with stamina to spare, let go when it runs low or there is nowhere to go.
void Autopilot::sprint(Engine& engine, const Sight& sight, bool going) {
    const SeenButton* button = sight.button("SprintButton");
    Button* held = sprintHeld_.get();
    const bool want = going && button && button->usable() && sight.barFill("stamina") > kSprintFrom;
    if (held && (!want || sight.barFill("stamina") < kLowBar || held != button->button.get())) {
        held->pointerUp();
        sprintHeld_ = {};
    } else if (!held && want && reachesNow(engine, *button->button) && button->button->pointerDown()) {
        sprintHeld_ = button->button;
    }
}

void Autopilot::finish() {
    tally_.table(out_);
}

} // namespace paddock
