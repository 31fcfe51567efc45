// Whole-scene runs of level 1 won: objectives reported in order (wrong and early names ignored), the
// sounds, the unlock before the popup, the popup 2 seconds later, and the success popup's buttons.
#include "level/LevelRun.h"
#include "support/FrameRates.h"

#include <gtest/gtest.h>

namespace paddock::test {
namespace {

class LevelWinScene : public FrameRateTest {};

// Objectives reported from frame 500; the last one completes the level in frame 600.
const std::string kWinScript = R"(
f430 click /PopCanvas/StartOK
f500 click /Level01/TaskButtons/EatHay
f505 call /Level01/LevelManager LevelManager TaskCompleted findwater
f510 click /Level01/TaskButtons/GoHome
f520 click /Level01/TaskButtons/FindWater
f530 click /Level01/TaskButtons/FindWater
f540 click /Level01/TaskButtons/EatHay
f600 call /Level01/LevelManager LevelManager TaskCompleted GoHome
)";
constexpr int kWinFrame = 600;
constexpr int kPopupFrame = kWinFrame + 120;

TEST_P(LevelWinScene, ObjectivesInOrderWinTheLevel) {
    const LevelRun run = runLevel(1, kWinScript, kWinFrame + 1);
    EXPECT_EQ(run.list("sounds"), (std::vector<std::string>{"Click", "TaskSound", "TaskSound", "Win"}));
    EXPECT_EQ(run.level("ObjectiveCompleted"), 3);
    EXPECT_EQ(run.level("UseTimer"), false);
    EXPECT_TRUE(run.active("/Level01/EventCamera"));
    EXPECT_FALSE(run.enabled("/HUD", "Canvas"));
    EXPECT_EQ(run.adsShown(), (std::vector<std::string>{"show interstitial 0", "show interstitial 3"}));
    // The next level is unlocked at once, before the popup.
    EXPECT_EQ(run.store("openlevel"), 2);
    EXPECT_EQ(run.count("log", "2"), 1);
    EXPECT_FALSE(run.active("/PopCanvas/LevelUpPopup"));
    // The countdown ran from each objective's own time while it was current.
    EXPECT_NEAR(run.level("ObjectiveTimer").get<double>(), 120 - (kWinFrame - 540) / 60.0, 5e-3);
}

TEST_P(LevelWinScene, PopupOpensTwoSecondsAfterTheWin) {
    const LevelRun before = runLevel(1, kWinScript, kPopupFrame - 1);
    EXPECT_FALSE(before.active("/PopCanvas/LevelUpPopup"));
    const LevelRun after = runLevel(1, kWinScript, kPopupFrame + 1);
    EXPECT_TRUE(after.active("/PopCanvas/LevelUpPopup"));
    EXPECT_TRUE(after.enabled("/PopCanvas", "Canvas"));
    EXPECT_FALSE(after.active("/PopCanvas/LevelFailPopup"));
}

TEST_P(LevelWinScene, SuccessPopupButtons) {
    const struct {
        const char* button;
        const char* scene;
        int key;
    } cases[] = {{"Next", "levelselecion", 2}, {"Home", "Menu", 1}, {"Retry", "main_scene", 1}};
    for (const auto& c : cases) {
        const std::string script = kWinScript + "f800 click /PopCanvas/LevelUpPopup/" + c.button + "\n";
        const LevelRun run = runLevel(1, script, 802);
        EXPECT_EQ(run.list("loads"), (std::vector<std::string>{"main_scene", c.scene})) << c.button;
        EXPECT_EQ(run.store("key"), c.key) << c.button;
        EXPECT_EQ(run.store("openlevel"), 2) << c.button;
        EXPECT_EQ(run.list("sounds").back(), "Click") << c.button;
    }
}

TEST_P(LevelWinScene, RateUsOpensTheStorePage) {
    const LevelRun run = runLevel(1, kWinScript + "f800 click /PopCanvas/LevelUpPopup/RateUs\n", 802);
    ASSERT_EQ(run.list("urls").size(), 1u);
    EXPECT_EQ(run.list("loads"), std::vector<std::string>{"main_scene"});
}

TEST_P(LevelWinScene, KeyOneWinsAtOnce) {
    const LevelRun run = runLevel(1, "f100 key Alpha1\n", 106);
    EXPECT_EQ(run.store("openlevel"), 2);
    EXPECT_EQ(run.adsShown(), std::vector<std::string>{"show interstitial 3"});
}

PADDOCK_FRAME_RATE_TABLE(LevelWinScene);

} // namespace
} // namespace paddock::test
