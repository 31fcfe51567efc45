// Whole-scene runs of pause and resume on level 1: the popup, the countdown and the needs bars held while
// it shows, and home from the pause popup.
#include "level/GameManager.h"
#include "level/LevelRun.h"
#include "support/FrameRates.h"

#include <gtest/gtest.h>

namespace paddock::test {
namespace {

class LevelPauseScene : public FrameRateTest {
protected:
    // Each click lands in the first frame at or after its time: up to a frame late at each end.
    double frameTolerance() const { return 2.0 / fps() + 5e-3; }
};

const std::string kPauseScript = "f430 click /PopCanvas/StartOK\nf600 click /HUD/PauseButton\n";

double hunger(const LevelRun& run) {
    return run.field("/HUD/Needs/HungerBar", "Image", "fillAmount").get<double>();
}

TEST_P(LevelPauseScene, PauseHoldsTheCountdownAndTheNeeds) {
    const LevelRun run = runLevel(1, kPauseScript, 700);
    EXPECT_TRUE(run.active("/PopCanvas/PausePopup"));
    EXPECT_TRUE(run.enabled("/PopCanvas", "Canvas"));
    EXPECT_FALSE(run.enabled("/HUD", "Canvas"));
    EXPECT_FALSE(run.enabled("/PlayerControls", "Canvas"));
    EXPECT_EQ(run.level("UseTimer"), false);
    // The countdown within a frame of its time; hunger drains by the frame, the 600 frames' worth (at
    // 60 fps) before the pause and none while the popup shows.
    EXPECT_NEAR(run.level("ObjectiveTimer").get<double>(), 100 - (600 - 430) / 60.0, frameTolerance());
    EXPECT_NEAR(hunger(run), 1 - 600 / 60.0 * fps() * GameManager::kHungerDrain,
                3 * GameManager::kHungerDrain);
    EXPECT_EQ(run.list("sounds"), (std::vector<std::string>{"Click", "popUpSound"}));
    EXPECT_EQ(run.adsShown(), (std::vector<std::string>{"show interstitial 0", "show interstitial 1"}));
    EXPECT_EQ(run.result.dump["timeScale"], 1);
}

TEST_P(LevelPauseScene, ResumeRestartsTheCountdown) {
    const LevelRun run = runLevel(1, kPauseScript + "f900 click /PopCanvas/PausePopup/Resume\n", 1000);
    EXPECT_FALSE(run.active("/PopCanvas/PausePopup"));
    EXPECT_FALSE(run.enabled("/PopCanvas", "Canvas"));
    EXPECT_TRUE(run.enabled("/HUD", "Canvas"));
    EXPECT_TRUE(run.enabled("/PlayerControls", "Canvas"));
    EXPECT_EQ(run.level("UseTimer"), true);
    EXPECT_NEAR(run.level("ObjectiveTimer").get<double>(), 100 - (600 - 430 + 1000 - 900) / 60.0,
                frameTolerance());
    EXPECT_EQ(run.list("sounds"), (std::vector<std::string>{"Click", "popUpSound", "Click"}));
    EXPECT_EQ(run.adsShown().back(), "show interstitial 2");
}

TEST_P(LevelPauseScene, HomeFromThePause) {
    const LevelRun run = runLevel(1, kPauseScript + "f900 click /PopCanvas/PausePopup/Home\n", 906);
    EXPECT_EQ(run.list("loads"), (std::vector<std::string>{"main_scene", "Menu"}));
    EXPECT_EQ(run.adsShown().back(), "show interstitial 1");
    EXPECT_EQ(run.store("key"), 1);
}

TEST_P(LevelPauseScene, PauseButtonIsOutOfReachBeforeTheStart) {
    const LevelRun run = runLevel(1, "f300 click /HUD/PauseButton\n", 310);
    EXPECT_FALSE(run.active("/PopCanvas/PausePopup"));
    EXPECT_TRUE(run.adsShown().empty());
}

PADDOCK_FRAME_RATE_TABLE(LevelPauseScene);

} // namespace
} // namespace paddock::test
