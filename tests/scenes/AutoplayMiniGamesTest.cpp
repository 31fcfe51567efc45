// The autopilot wins each mini-game's practice level started directly, from what the screen shows: the quiz
// by the shape and colour on the board, the dance by the step drawn lit, the workout by the one exercise
// button not greyed out, the trough by tapping the pump fast while its bar drains.
#include "level/LevelSceneCopy.h"
#include "support/AutopilotLines.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

namespace paddock::test {
namespace {

struct MiniGame {
    int key; // place in lvl.lvls
    const char* name;
};

void PrintTo(const MiniGame& game, std::ostream* os) {
    *os << game.name << " (key " << game.key << ")";
}

// Keys of the mini-games' practice levels in the tests' scenes (practiceScenes()).
constexpr MiniGame kMiniGames[] = {{13, "Quiz"}, {14, "Dance"}, {15, "Workout"}, {16, "Trough"}};

using MiniGameAtRate = std::tuple<MiniGame, int>;

class AutoplayMiniGame : public ::testing::TestWithParam<MiniGameAtRate> {};

std::string miniGameName(const ::testing::TestParamInfo<MiniGameAtRate>& p) {
    return std::string(std::get<0>(p.param).name) + "_" + std::to_string(std::get<1>(p.param)) + "fps";
}

TEST_P(AutoplayMiniGame, WinsTheLevelStartedDirectlyAtTheFirstAttempt) {
    const auto [game, fps] = GetParam();
    const RunResult r = runPaddock({"--scenes", practiceScenes().string(), "--scene", "main_scene", "--set",
                                    "key=" + std::to_string(game.key), "--autoplay", "--fps",
                                    std::to_string(fps), "--seconds", "120"});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(r.errors, "");
    EXPECT_EQ(firstOutcome(r.out), "won") << r.out;
    // Only a win of the level raises the unlocked level past it.
    EXPECT_EQ(r.dump["store"].value("openlevel", 0), game.key + 1) << r.out;
    for (const Json& line : r.dump["log"])
        EXPECT_EQ(line.get<std::string>().find("press Fail"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(MiniGames, AutoplayMiniGame,
                         ::testing::Combine(::testing::ValuesIn(kMiniGames), ::testing::Values(30, 60)),
                         miniGameName);

} // namespace
} // namespace paddock::test
