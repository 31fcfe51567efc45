// The autopilot in the stable: with coins enough for a horse it reads the coin count beside the coin and
// the price by the buy button, buys the horse, and the level it then plays uses that horse; without, it
// looks at the price, pages back and plays with the horse it has.
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace paddock::test {
namespace {

struct StableCase {
    int coins;
    bool buys; // the second horse, for 200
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
    EXPECT_EQ(store.value("HorsesHorse2", 0), 0) << r.out; // 300: out of reach after the second horse
    EXPECT_EQ(store.value("score", 0), c.coinsLeft);
    EXPECT_EQ(store.value("CurrentItemInPlay", 0), c.buys ? 1 : 0);
    const Json& loads = r.dump["loads"];
    ASSERT_GE(loads.size(), 4u);
    EXPECT_EQ(loads[0], "Menu");
    EXPECT_EQ(loads[1], "inapp");
    EXPECT_EQ(loads[2], "Loading");
    EXPECT_EQ(loads[3], "main_scene");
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
                         ::testing::Values(StableCase{250, true, 50}, StableCase{200, true, 0},
                                           StableCase{150, false, 150}),
                         stableCaseName);

} // namespace
} // namespace paddock::test
