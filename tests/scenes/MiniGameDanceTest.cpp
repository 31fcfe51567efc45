// The dance mini-game played in its level: beats every four seconds light one of four buttons, drawn from
// the run's seeded random source (the test draws the same schedule). No tap at all loses the three lives
// by the fourth beat; ten right taps win once; only the first tap of a beat counts. Once the level is
// decided the board closes, and the lives on show never go below none as the beats go on.
#include "frontend/MiniGameRun.h"
#include "platform/core/Random.h"
#include "support/FrameRates.h"

#include <gtest/gtest.h>

namespace paddock::test {
namespace {

constexpr int kLevel = 14; // the dance's practice level
const std::string kGame = "/DanceFloor";
const char* const kSteps[] = {"Left", "Up", "Down", "Right"};
constexpr double kDark = 120.0 / 255.0;

// The game starts when it opens; its beats come 3 s later and then every 4 s.
double beat(int n) {
    return kGameOpens + 3.0 + 4.0 * n;
}

// The lit button of each beat with seed 1.
std::vector<int> schedule(int beats) {
    Random random(1);
    std::vector<int> lit;
    for (int i = 0; i < beats; ++i)
        lit.push_back(random.range(0, 4));
    return lit;
}

std::string step(int k) {
    return kGame + "/Steps/" + kSteps[k];
}

int lives(const MiniGameRun& run) {
    return run.field(kGame, "Lvl7scr", "lives").get<int>();
}
int score(const MiniGameRun& run) {
    return run.field(kGame, "Lvl7scr", "score").get<int>();
}
double alpha(const MiniGameRun& run, int k) {
    return run.field(step(k), "Image", "color")[3].get<double>();
}

class MiniGameDanceScene : public FrameRateTest {};

TEST_P(MiniGameDanceScene, WithoutTapsTheLivesRunOutAtTheFourthBeat) {
    // The first beat charges nothing; it lights its button.
    const MiniGameRun first = runMiniGame(kLevel, fps(), kOpenGame, beat(0) + 0.5);
    ASSERT_TRUE(first.ok()) << first.result.errors;
    EXPECT_EQ(lives(first), 3);
    const int lit = schedule(1)[0];
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(alpha(first, k), k == lit ? 1.0 : kDark, 1e-6) << k;
    EXPECT_FALSE(first.active("/HUD"));

    const MiniGameRun before = runMiniGame(kLevel, fps(), kOpenGame, beat(3) - 0.5);
    EXPECT_EQ(lives(before), 1);
    EXPECT_EQ(before.failures(), 0);
    EXPECT_TRUE(before.boardOpen(kGame));

    // Beats go on after the failure; it is reported once, and the lives stay at none.
    const MiniGameRun after = runMiniGame(kLevel, fps(), kOpenGame, beat(6) + 0.5);
    EXPECT_EQ(lives(after), 0);
    EXPECT_EQ(after.failures(), 1);
    EXPECT_TRUE(after.active("/PopCanvas/LevelFailPopup"));
    EXPECT_FALSE(after.boardOpen(kGame));
    EXPECT_EQ(after.field(kGame + "/Lives", "Text", "text"), "0");
}

TEST_P(MiniGameDanceScene, TheFailureComesInTheFrameAfterTheFourthBeat) {
    const MiniGameRun run = runMiniGame(kLevel, fps(), kOpenGame, beat(3) + 0.15);
    ASSERT_TRUE(run.ok()) << run.result.errors;
    EXPECT_EQ(lives(run), 0);
    EXPECT_EQ(run.failures(), 1);
    EXPECT_TRUE(run.field(kGame, "Lvl7scr", "runonce").get<bool>());
}

TEST_P(MiniGameDanceScene, TenRightTapsWinOnce) {
    const std::vector<int> lit = schedule(10);
    std::vector<std::pair<double, std::string>> taps;
    for (int n = 0; n < 10; ++n)
        taps.emplace_back(beat(n) + 1.0, step(lit[n]));
    const std::string script = kOpenGame + clicks(taps);
    const MiniGameRun nine = runMiniGame(kLevel, fps(), script, beat(9) + 0.5);
    ASSERT_TRUE(nine.ok()) << nine.result.errors;
    EXPECT_EQ(score(nine), 9);
    EXPECT_EQ(nine.successes(), 0);
    EXPECT_TRUE(nine.boardOpen(kGame));

    // Later beats go untapped and cost every life, down to none and no further, but nothing more is
    // reported.
    const MiniGameRun won = runMiniGame(kLevel, fps(), script, beat(15) + 0.5);
    EXPECT_EQ(score(won), 10);
    EXPECT_EQ(lives(won), 0);
    EXPECT_EQ(won.field(kGame + "/Lives", "Text", "text"), "0");
    EXPECT_FALSE(won.boardOpen(kGame));
    EXPECT_EQ(won.successes(), 1);
    EXPECT_EQ(won.failures(), 0);
    EXPECT_EQ(won.store("openlevel"), kLevel + 1);
    EXPECT_EQ(won.count("sounds", "correct"), 10);
    EXPECT_EQ(won.field(kGame + "/Score", "Text", "text"), "10");
}

TEST_P(MiniGameDanceScene, OnlyTheFirstTapOfABeatCounts) {
    const std::vector<int> lit = schedule(3);
    const int wrongInBeat1 = (lit[1] + 1) % 4;
    const std::string script = kOpenGame + clicks({
                                               {9.0, step(0)}, // before any beat: only the tint
                                               {beat(0) + 1.0, step(lit[0])},
                                               {beat(0) + 1.5, step(lit[0])},
                                               {beat(0) + 2.0, step((lit[0] + 1) % 4)},
                                               {beat(1) + 1.0, step(wrongInBeat1)},
                                               {beat(1) + 1.5, step(lit[1])},
                                           });
    const MiniGameRun run = runMiniGame(kLevel, fps(), script, beat(2) + 0.5);
    ASSERT_TRUE(run.ok()) << run.result.errors;
    EXPECT_EQ(score(run), 1);
    // The wrong tap cost its beat's life; the next beat did not charge the beat again.
    EXPECT_EQ(lives(run), 2);
    EXPECT_EQ(run.count("sounds", "correct"), 1);
    EXPECT_EQ(run.count("sounds", "wrong"), 1);
    EXPECT_EQ(run.failures() + run.successes(), 0);
}

PADDOCK_FRAME_RATE_TABLE(MiniGameDanceScene);

} // namespace
} // namespace paddock::test
