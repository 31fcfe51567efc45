// The mission levels that need more than the checkpoint chain, each started directly as the level
// selection starts it, won by the autopilot at 30 and 60 fps: it plays them with the axes and the shown
// buttons only, from what the screen shows. The route to the far field: walks up to the car to get in,
// drives out of the garage, gets out to hitch up on foot, takes the lane and the teleporter, opens the
// gate, visits the coin pile and walks into the meadow. Barn day: sweeps the stall (twenty presses of the
// chore button), checks it, looks in on the foal and fills the trough. Show day: waits out the teacher
// and walks to the flagpole. The river crossing: crosses to the far bank, keeping out of the quicksand
// and off the road.
#include "level/LevelSceneCopy.h"
#include "support/FrameRates.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <ostream>
#include <regex>
#include <sstream>
#include <tuple>
#include <vector>

namespace paddock::test {
namespace {

struct DirectStart {
    int key;        // the level's place on the level list
    double seconds; // game seconds the run is given
};

void PrintTo(const DirectStart& level, std::ostream* os) {
    *os << "level " << level.key << " for " << level.seconds << " s";
}

// The level keys: 9 the route to the far field, 5 barn day, 6 show day, 10 the river crossing.
const DirectStart kLevels[] = {{9, 150}, {5, 90}, {6, 60}, {10, 45}};
const DirectStart kRiverCrossing = kLevels[3];

// The outcome of the first level the autopilot's lines report decided: "won", "failed" or "" for none.
std::string firstOutcome(const std::string& out) {
    const std::regex line(R"(autopilot: level \d+ (won|failed) in [0-9.]+ s, attempt \d+)");
    std::istringstream lines(out);
    for (std::string l; std::getline(lines, l);) {
        std::smatch m;
        if (std::regex_match(l, m, line)) return m[1];
    }
    return "";
}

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
    for (const Json& line : r.dump["log"])
        EXPECT_EQ(line.get<std::string>().find("press Fail"), std::string::npos);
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
