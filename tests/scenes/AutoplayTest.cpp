// Unattended play from the main menu, as the play command runs it without a display: the autopilot
// goes through the menu, the stable and the loading screen into a level and wins it. The autopilot only
// presses buttons, so it plays the level-core scenes, whose level 1 is won by its task buttons; the
// shipped level 1 is won by walking the horse.
#include "level/LevelSceneCopy.h"
#include "support/AutopilotLines.h"
#include "support/FrameRates.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <set>

namespace paddock::test {
namespace {

TEST(AutoplayTest, PlaysFromTheMenuIntoALevelAndUnlocksTheNext) {
    const RunResult r = runPaddock({"--autoplay", "--seconds", "40", "--scenes", levelCoreScenes().string()});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(firstLoads(r.dump, 4), (std::vector<std::string>{"Menu", "inapp", "Loading", "main_scene"}));
    EXPECT_GE(r.dump["store"].value("openlevel", 0), 2);
}

class WholeGameAutoplay : public ::testing::TestWithParam<int> {};

// From a fresh save: menu, stable, loading, level 1, and on through level selection, on the shipped
// scenes. It wins all twelve levels: the mini-games at the ends of levels 2 to 5 among them (the dance at
// the gate, the foal workout, the shapes quiz, the trough), and the route to the far field with its car.
// Level 5 pays the coins for the second horse it saw in the stable: it goes back to buy it and plays on
// with it. With every level won, the level list ends the session.
TEST_P(WholeGameAutoplay, WinsEveryLevelInOrderFromAFreshSave) {
    const RunResult r = runPaddock({"--autoplay", "--fps", std::to_string(GetParam()), "--seconds", "660"});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(r.errors, "");
    const std::set<int> won = levelsWon(r.out);
    for (int level = 1; level <= 12; ++level)
        EXPECT_TRUE(won.contains(level)) << "level " << level << "\n" << r.out;
    EXPECT_GE(r.dump["store"].value("openlevel", 0), 13);
    EXPECT_EQ(r.dump["store"].value("HorsesHorse1", 0), 1) << r.out;
    EXPECT_EQ(r.dump["store"].value("CurrentItemInPlay", 0), 1);
    EXPECT_TRUE(r.dump["quit"].get<bool>()) << "the session ended by itself";
    EXPECT_EQ(r.out.find("autopilot: level 13 "), std::string::npos) << "no level past the last\n" << r.out;
    EXPECT_EQ(firstLoads(r.dump, 5),
              (std::vector<std::string>{"Menu", "inapp", "Loading", "main_scene", "levelselecion"}));
    EXPECT_NE(r.out.find("autopilot: level  result  seconds  attempts"), std::string::npos) << r.out;
    for (const Json& line : r.dump["log"])
        EXPECT_EQ(line.get<std::string>().find("press Fail"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, WholeGameAutoplay, ::testing::Values(30, 60), frameRateName);

} // namespace
} // namespace paddock::test
