// The levels from 4 on, each started directly as the level selection starts it, won by the autopilot at
// the first attempt at 30 and 60 fps, with the axes and the shown buttons only, from what the screen
// shows. The foals: leads them home and answers the shapes quiz. Barn day: sweeps the stall (twenty
// presses of the chore button), looks in on the foal and fills the trough. Show day: waits out the
// teacher and walks to the flagpole. The race: rides for the finish line. The chores: dusts the spots and
// teases the cat. The route to the far field: gets in the car, drives out of the garage, gets out to
// hitch up on foot, takes the lane and the teleporter, opens the gate. The river crossing: crosses to the
// far bank, keeping out of the quicksand and off the road. The lion: kicks it when the Kick button shows
// and leaves by the gate. The runaway colt: waits with the cart on its track. (Levels 1 to 3 are won in
// the whole-game run; a run started in play reports its level as level 0.)
#include "level/LevelSceneCopy.h"
#include "support/AutopilotLines.h"
#include "support/FrameRates.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace paddock::test {
namespace {

struct DirectStart {
    int key;           // the level's place on the level list
    int seconds;       // game seconds the run is given, well over what a win takes
    const char* shows; // a log line the play goes through, or empty
};

void PrintTo(const DirectStart& level, std::ostream* os) {
    *os << "level " << level.key << " for " << level.seconds << " s";
}

const DirectStart kLevels[] = {{4, 90, "autopilot: press Start the quiz"},
                               {5, 90, ""},
                               {6, 60, ""},
                               {7, 75, ""},
                               {8, 70, ""},
                               {9, 150, ""},
                               {10, 60, ""},
                               {11, 55, "autopilot: press Kick"},
                               {12, 65, "levelup"}};
const DirectStart kRiverCrossing = kLevels[6];

// The level started directly with the autopilot playing; `more` options after the others.
RunResult autoplay(const DirectStart& level, int fps, const std::vector<std::string>& more = {}) {
    std::vector<std::string> args{
        "--scene", "main_scene",        "--set",     "key=" + std::to_string(level.key), "--autoplay",
        "--fps",   std::to_string(fps), "--seconds", std::to_string(level.seconds)};
    args.insert(args.end(), more.begin(), more.end());
    return runPaddock(args);
}

class DirectStartAutoplay : public ::testing::TestWithParam<std::tuple<DirectStart, int>> {};

TEST_P(DirectStartAutoplay, WinsTheLevelAtTheFirstAttempt) {
    const auto& [level, fps] = GetParam();
    const RunResult r = autoplay(level, fps);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(r.errors, "");
    EXPECT_EQ(firstOutcome(r.out), "won") << r.out;
    EXPECT_GE(r.dump["store"].value("openlevel", 0), level.key + 1) << "the next level is unlocked";
    bool shown = *level.shows == '\0';
    for (const Json& line : r.dump["log"]) {
        const std::string text = line.get<std::string>();
        shown = shown || text == level.shows;
        EXPECT_EQ(text.find("press Fail"), std::string::npos);
    }
    EXPECT_TRUE(shown) << level.shows;
}

class HazardOnTheWay : public ::testing::TestWithParam<int> {};

// The river crossing with its quicksand moved onto the straight way from the start to the far bank: the
// autopilot walks round it, widely enough not to touch it, and still wins at the first attempt.
TEST_P(HazardOnTheWay, TheAutopilotWalksRoundTheQuicksand) {
    LevelSceneCopy scenes(shippedScenes());
    scenes.object("main_scene/level10.json", "Quicksand")["position"] = Json::array({1, 0, 15});
    const RunResult r = autoplay(kRiverCrossing, GetParam(), {"--scenes", scenes.write().string()});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(firstOutcome(r.out), "won") << r.out;
    EXPECT_GE(r.dump["store"].value("openlevel", 0), kRiverCrossing.key + 1);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, HazardOnTheWay, ::testing::Values(30, 60), frameRateName);

std::string caseName(const ::testing::TestParamInfo<std::tuple<DirectStart, int>>& info) {
    return "Level" + std::to_string(std::get<0>(info.param).key) + "At" +
           std::to_string(std::get<1>(info.param)) + "fps";
}

INSTANTIATE_TEST_SUITE_P(Levels, DirectStartAutoplay,
                         ::testing::Combine(::testing::ValuesIn(kLevels), ::testing::Values(30, 60)),
                         caseName);

} // namespace
} // namespace paddock::test
