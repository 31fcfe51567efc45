// The autopilot on the levels it plays from what the objective names and the world shows, each started
// directly: it follows the checkpoints home with the foals, races for the finish line, dusts the spots
// and catches the cat, kicks the lion when the Kick button shows and leaves by the opened gate, and waits
// with the cart on the runaway's track. A run started in play reports its level as level 0, its number
// not being on show there.
#include "support/FrameRates.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

namespace paddock::test {
namespace {

struct AutoplayLevel {
    int key;           // the level's place in lvl.lvls
    double seconds;    // of play given, well over what a win takes
    const char* shows; // a log line the play goes through, or empty
    bool won;          // the run wins the level; else it only reaches `shows`
};

// Every level of this test, by its key. Level 4 ends in the shapes quiz, which the mini-game abilities
// play: here the foals are led home and the quiz started.
constexpr AutoplayLevel kLevels[] = {
    {4, 35, "autopilot: press Start the quiz", false}, // lead the foals home
    {7, 35, "", true},                                 // the neighbour's race
    {8, 70, "", true},                                 // Dad's chores
    {11, 35, "autopilot: press Kick", true},           // drive off the lion
    {12, 40, "levelup", true},                         // catch the runaway colt
};

void PrintTo(const AutoplayLevel& level, std::ostream* os) {
    *os << "key " << level.key;
}

class AutoplayLevels : public ::testing::TestWithParam<std::tuple<AutoplayLevel, int>> {};

TEST_P(AutoplayLevels, PlaysTheLevelStartedDirectly) {
    const auto& [level, fps] = GetParam();
    const RunResult r =
        runPaddock({"--scene", "main_scene", "--set", "key=" + std::to_string(level.key), "--autoplay",
                    "--fps", std::to_string(fps), "--seconds", secondsText(level.seconds)});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(r.errors, "");
    EXPECT_EQ(r.out.find("autopilot: level 0 failed"), std::string::npos) << r.out;
    if (level.won) {
        EXPECT_NE(r.out.find("autopilot: level 0 won in "), std::string::npos) << r.out;
        EXPECT_EQ(r.dump["store"].value("openlevel", 0), level.key + 1);
    }
    bool shown = *level.shows == '\0';
    for (const Json& line : r.dump["log"]) {
        const std::string text = line.get<std::string>();
        shown = shown || text == level.shows;
        EXPECT_EQ(text.find("press Fail"), std::string::npos);
    }
    EXPECT_TRUE(shown) << level.shows;
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<AutoplayLevel, int>>& info) {
    return "Key" + std::to_string(std::get<0>(info.param).key) + "At" +
           std::to_string(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Levels, AutoplayLevels,
                         ::testing::Combine(::testing::ValuesIn(kLevels), ::testing::Values(30, 60)),
                         caseName);

} // namespace
} // namespace paddock::test
