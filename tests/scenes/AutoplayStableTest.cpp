// The autopilot in the stable: with coins enough for a horse it reads the coin count beside the coin and
// the price by the buy button, buys the horse, and the level it then plays uses that horse; without, it
// looks at the price, pages back and plays with the horse it has.
#include "level/LevelSceneCopy.h"
#include "support/AutopilotLines.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace paddock::test {
namespace {

struct StableCase {
    int coins;
    bool buys; // the second horse, for 100
    int coinsLeft;
};

void PrintTo(const StableCase& c, std::ostream* os) {
    *os << c.coins << " coins";
}

class AutoplayStable : public ::testing::TestWithParam<StableCase> {};

std::string stableCaseName(const ::testing::TestParamInfo<StableCase>& p) {
    return std::to_string(p.param.coins) + "coins";
}

TEST_P(AutoplayStable, BuysTheHorseItCanAffordAndPlaysWithIt) {
    const StableCase c = GetParam();
    const RunResult r = runPaddock(
        {"--autoplay", "--set", "score=" + std::to_string(c.coins), "--fps", "60", "--seconds", "30"});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(r.errors, "");
    const Json& store = r.dump["store"];
    EXPECT_EQ(store.value("HorsesHorse1", 0), c.buys ? 1 : 0) << r.out;
    EXPECT_EQ(store.value("HorsesHorse2", 0), 0) << r.out; // 200: out of reach after the second horse
    EXPECT_EQ(store.value("score", 0), c.coinsLeft);
    EXPECT_EQ(store.value("CurrentItemInPlay", 0), c.buys ? 1 : 0);
    EXPECT_EQ(firstLoads(r.dump, 4), (std::vector<std::string>{"Menu", "inapp", "Loading", "main_scene"}));
    // The level shows the horse taken from the stable, and only that one.
    for (const auto& [path, chosen] :
         {std::pair{"/Horses/Horse0", !c.buys}, std::pair{"/Horses/Horse1", c.buys}}) {
        const Json* horse = r.object(path);
        ASSERT_NE(horse, nullptr) << path;
        EXPECT_EQ((*horse)["activeInHierarchy"], chosen) << path;
    }
    EXPECT_NE(r.out.find("autopilot: level 1 won"), std::string::npos) << r.out;
}

INSTANTIATE_TEST_SUITE_P(Coins, AutoplayStable,
                         ::testing::Values(StableCase{250, true, 150}, StableCase{100, true, 0},
                                           StableCase{50, false, 50}),
                         stableCaseName);

// Coins earned in play reach the price it saw: after the level it goes back through the menu to the
// stable, buys the horse, and the next level is played with it. Level 1's pond here pays 100 coins.
TEST(AutoplayStableReturn, GoesBackToTheStableOnceTheCoinsReachAPriceSeen) {
    LevelSceneCopy copy(shippedScenes());
    copy.object("main_scene/level01.json", "AtPond")["components"].push_back(
        {{"type", "compelete_objective"}, {"Obj_name", "PondCoins"}});
    const RunResult r = runPaddock({"--autoplay", "--scenes", copy.write().string(), "--set", "score=50",
                                    "--fps", "60", "--seconds", "60"});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(r.errors, "");
    const std::vector<std::string> loads = r.dump["loads"];
    const std::vector<std::string> expected = {"Menu", "inapp", "Loading", "main_scene", "levelselecion",
                                               "Menu", "inapp", "Loading", "main_scene"};
    ASSERT_GE(loads.size(), expected.size()) << r.out;
    EXPECT_EQ(std::vector(loads.begin(), loads.begin() + static_cast<long>(expected.size())), expected)
        << r.out;
    const Json& store = r.dump["store"];
    EXPECT_EQ(store.value("HorsesHorse1", 0), 1) << r.out;
    EXPECT_EQ(store.value("CurrentItemInPlay", 0), 1);
    EXPECT_GE(store.value("key", 0), 2); // on from the level won, not a replay of it
    const Json* chosen = r.object("/Horses/Horse1");
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ((*chosen)["activeInHierarchy"], true);
    const std::size_t won = r.out.find("autopilot: level 1 won");
    ASSERT_NE(won, std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("autopilot: level 1 ", won + 1), std::string::npos) << r.out;
}

} // namespace
} // namespace paddock::test
