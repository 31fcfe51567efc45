// The exercise mini-game played in its level: every six seconds one button, drawn from the run's seeded
// random source (the test draws the same schedule), is pressable for two seconds. A press plays the
// exercise on every exerciser and its 10 points come when a frame next finds a button pressable; the
// shipped buttons start pressable, so a warm-up press before the first window scores too.
#include "frontend/MiniGameRun.h"
#include "platform/core/Random.h"
#include "support/FrameRates.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace paddock::test {
namespace {

constexpr int kLevel = 15; // the foal workout's practice level
const std::string kGame = "/FoalWorkout";
const char* const kButtons[] = {"SitUps", "PushUps", "Circles", "Belly"};
const char* const kTriggers[] = {"trigger situps", "trigger push", "trigger circle", "trigger Belly"};

// Cycle n opens its window 4 s after it starts and closes it 2 s later; the next starts a frame after.
double windowOpens(int n) {
    return kGameOpens + 4.0 + 6.0 * n;
}

// The pressable button of each window with seed 1.
std::vector<int> schedule(int windows) {
    Random random(1);
    std::vector<int> open;
    for (int i = 0; i < windows; ++i)
        open.push_back(random.range(0, 4));
    return open;
}

std::string button(int k) {
    return kGame + "/Buttons/" + kButtons[k];
}

int points(const MiniGameRun& run) {
    return run.field(kGame, "forcePT", "scorevalue").get<int>();
}

int exercisesPlayed(const MiniGameRun& run, int k) {
    const Json calls = run.field(kGame + "/Exercisers/Foal0", "AnimationController", "calls");
    return static_cast<int>(std::count(calls.begin(), calls.end(), Json(kTriggers[k])));
}

bool pressable(const MiniGameRun& run, int k) {
    return run.field(button(k), "Button", "interactable").get<bool>();
}

class MiniGameExerciseScene : public FrameRateTest {};

TEST_P(MiniGameExerciseScene, PressesScoreInsideTheWindowOnly) {
    const std::vector<int> open = schedule(2);
    const int k = open[0];
    const int other = (k + 1) % 4;
    struct Case {
        const char* what;
        std::vector<std::pair<double, std::string>> presses;
        double until;
        int points;
        int played; // exercises of button k seen on an exerciser
    };
    const Case cases[] = {
        {"a warm-up press on a button left pressable by the designer", {{9.0, button(k)}}, 9.5, 10, 1},
        {"a press in the window scores at the next frame",
         {{windowOpens(0) + 1.0, button(k)}},
         windowOpens(0) + 1.2,
         10,
         1},
        {"a press on another button in the window does nothing",
         {{windowOpens(0) + 1.0, button(other)}},
         windowOpens(1) - 0.5,
         0,
         0},
        {"a press after the window closed does nothing",
         {{windowOpens(0) + 3.0, button(k)}},
         windowOpens(1) - 0.5,
         0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MiniGameRun run = runMiniGame(kLevel, fps(), kOpenGame + clicks(c.presses), c.until);
        ASSERT_TRUE(run.ok()) << run.result.errors;
        EXPECT_EQ(points(run), c.points);
        EXPECT_EQ(exercisesPlayed(run, k), c.played);
        EXPECT_EQ(run.field(kGame + "/Score", "Text", "text"), std::to_string(c.points));
        EXPECT_EQ(run.count("log", "Button 1 pressed 1 time"), c.points / 10);
    }
}

TEST_P(MiniGameExerciseScene, ThePressThatClosesTheWindowScoresWhenTheNextOpens) {
    const std::vector<int> open = schedule(2);
    const int k = open[0];
    // The first press arms the closing action on its button; the second plays again and closes.
    const std::string script =
        kOpenGame + clicks({{windowOpens(0) + 0.5, button(k)}, {windowOpens(0) + 1.0, button(k)}});
    const MiniGameRun closed = runMiniGame(kLevel, fps(), script, windowOpens(0) + 1.2);
    ASSERT_TRUE(closed.ok()) << closed.result.errors;
    EXPECT_EQ(exercisesPlayed(closed, k), 2);
    EXPECT_EQ(points(closed), 10);
    for (int b = 0; b < 4; ++b)
        EXPECT_FALSE(pressable(closed, b)) << b;

    const MiniGameRun before = runMiniGame(kLevel, fps(), script, windowOpens(1) - 0.2);
    EXPECT_EQ(points(before), 10);
    const MiniGameRun next = runMiniGame(kLevel, fps(), script, windowOpens(1) + 0.2);
    EXPECT_EQ(points(next), 20);
    EXPECT_TRUE(pressable(next, open[1]));
}

TEST_P(MiniGameExerciseScene, TenScoringPressesWinOnce) {
    constexpr int kWindows = 9; // and the warm-up press
    const std::vector<int> open = schedule(kWindows);
    std::vector<std::pair<double, std::string>> presses = {{9.0, button(0)}};
    for (int n = 0; n < kWindows; ++n)
        presses.emplace_back(windowOpens(n) + 1.0, button(open[n]));
    const std::string script = kOpenGame + clicks(presses);
    const MiniGameRun nine = runMiniGame(kLevel, fps(), script, windowOpens(kWindows - 1) + 0.5);
    ASSERT_TRUE(nine.ok()) << nine.result.errors;
    EXPECT_EQ(points(nine), 90);
    EXPECT_EQ(nine.successes(), 0);
    EXPECT_TRUE(nine.boardOpen(kGame));

    const MiniGameRun won = runMiniGame(kLevel, fps(), script, windowOpens(kWindows + 1) + 1.0);
    EXPECT_EQ(points(won), 100);
    EXPECT_EQ(won.successes(), 1);
    EXPECT_EQ(won.count("log", "Mission Clear"), 1);
    EXPECT_FALSE(won.active(kGame + "/Buttons"));
    EXPECT_FALSE(won.boardOpen(kGame)); // the score too
    EXPECT_EQ(won.store("openlevel"), kLevel + 1);
    EXPECT_FALSE(won.active("/PlayerControls"));
}

PADDOCK_FRAME_RATE_TABLE(MiniGameExerciseScene);

} // namespace
} // namespace paddock::test
