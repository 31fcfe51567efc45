// Whole-scene runs of level 1 lost: to the countdown (the clock on the way, one failure), to the hunger
// bar, to stamina on releasing the sprint button; then retry, home and skip by video from the popup.
#include "level/GameManager.h"
#include "level/LevelRun.h"
#include "support/FrameRates.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace paddock::test {
namespace {

class LevelLoseScene : public FrameRateTest {};

const std::string kStart = "f430 click /PopCanvas/StartOK\n";

// The first objective has 100 seconds; after F frames of a run the clock has counted (F - 430) frames.
int framesLeftTo(double secondsLeft) {
    return kPressStartFrame + static_cast<int>((100 - secondsLeft) * 60 + 0.5);
}

TEST_P(LevelLoseScene, CountdownShowsTheClockAndFailsOnce) {
    // The hunger bar drains by the frame: above 60 fps it empties before the countdown's 110 seconds.
    if ((framesLeftTo(0) + 600) / 60.0 * fps() >= 25000) GTEST_SKIP() << "hunger fails the level first";
    const struct {
        double left;
        const char* shown;
    } moments[] = {{95.5, " 01 : 35"}, {65.5, " 01 : 05"}, {9.5, " 00 : 09"}, {0.5, " 00 : 00"}};
    for (const auto& m : moments) {
        const LevelRun run = runLevel(1, kStart, framesLeftTo(m.left));
        EXPECT_EQ(run.field("/HUD/Clock/TimeText", "Text", "text"), m.shown) << m.left;
        EXPECT_EQ(run.level("UseTimer"), true) << m.left;
        EXPECT_TRUE(run.active("/HUD/Clock"));
    }
    const int zero = framesLeftTo(0);
    const LevelRun running = runLevel(1, kStart, zero - 2);
    EXPECT_EQ(running.adsShown(), std::vector<std::string>{"show interstitial 0"});
    const LevelRun failed = runLevel(1, kStart, zero + 2);
    EXPECT_EQ(failed.level("UseTimer"), false);
    EXPECT_EQ(failed.adsShown(), (std::vector<std::string>{"show interstitial 0", "show interstitial 4"}));
    EXPECT_EQ(failed.field("/HUD/Clock/TimeText", "Text", "text"), " 00 : 00");
    EXPECT_FALSE(failed.enabled("/HUD", "Canvas"));

    const LevelRun later = runLevel(1, kStart, zero + 600);
    EXPECT_EQ(later.adsShown().size(), 2u) << "one failure only";
    EXPECT_TRUE(later.active("/PopCanvas/LevelFailPopup"));
    EXPECT_FALSE(later.active("/PopCanvas/LevelUpPopup"));
    EXPECT_EQ(later.level("CurrentObjectiveCount"), 0);
    EXPECT_EQ(later.count("sounds", "Lose"), 0); // the countdown fails without the lose clip
    EXPECT_EQ(later.store("openlevel"), -1);
}

// The needs bars drain by the frame: the same frame count at every rate.
TEST_P(LevelLoseScene, HungerRunsOutAfterAbout25000Frames) {
    const LevelRun fed = runLevelCountingFrames(1, "", 24900);
    EXPECT_TRUE(fed.adsShown().empty());
    EXPECT_GT(fed.field("/HUD/Needs/HungerBar", "Image", "fillAmount").get<double>(), 0);
    // The popup follows the failure by 2 seconds, a time rule: 600 frames at 300 fps.
    const LevelRun starved = runLevelCountingFrames(1, "", std::max(25300, 25000 + 5 * fps() / 2));
    EXPECT_EQ(starved.adsShown(), std::vector<std::string>{"show interstitial 4"});
    EXPECT_TRUE(starved.active("/PopCanvas/LevelFailPopup"));
    EXPECT_EQ(starved.field("/HUD/Needs/HungerBar", "Image", "fillAmount"), 0);
    EXPECT_GT(starved.field("/HUD/Needs/StaminaBar", "Image", "fillAmount").get<double>(), 0.2);
}

// The sprint drains stamina by the frame: pressed 10 frames after the start, released 1660 frames later.
TEST_P(LevelLoseScene, StaminaRunsOutInASprintAndFailsOnRelease) {
    const int start = frameAtRate(kPressStartFrame, kLevelFps, fps());
    const int up = start + 1670;
    const std::string script = secondsText(kPressStartFrame / 60.0) + " click /PopCanvas/StartOK\nf" +
                               std::to_string(start + 10) + " pointerdown /HUD/SprintButton\nf" +
                               std::to_string(up) + " pointerup /HUD/SprintButton\n";
    const LevelRun held = runLevelCountingFrames(1, script, up);
    EXPECT_EQ(held.field("/HUD/Needs/StaminaBar", "Image", "fillAmount"), 0);
    EXPECT_EQ(held.field("/Managers/GameManager", "GameManager", "ispressed"), true);
    EXPECT_EQ(held.adsShown().size(), 1u);
    EXPECT_TRUE(held.active("/HUD/SprintButton"));
    const LevelRun released = runLevelCountingFrames(1, script, up + 1);
    EXPECT_EQ(released.adsShown().back(), "show interstitial 4");
    EXPECT_FALSE(released.result.object("/HUD/SprintButton")->at("active").get<bool>());
    const LevelRun later = runLevelCountingFrames(1, script, up + std::max(300, 5 * fps() / 2));
    EXPECT_EQ(later.adsShown().size(), 2u);
    EXPECT_TRUE(later.active("/PopCanvas/LevelFailPopup"));
}

// Failed with the 0 key in frame 500; the popup opens in frame 620.
const std::string kFailScript = kStart + "f500 key Alpha0\n";

TEST_P(LevelLoseScene, FailurePopupButtons) {
    const struct {
        const char* button;
        const char* scene;
        const char* ad;
    } cases[] = {{"Retry", "main_scene", "show interstitial 4"}, {"Home", "Menu", "show interstitial 1"}};
    for (const auto& c : cases) {
        const LevelRun run =
            runLevel(1, kFailScript + "f700 click /PopCanvas/LevelFailPopup/" + c.button + "\n", 706);
        EXPECT_EQ(run.list("loads"), (std::vector<std::string>{"main_scene", c.scene})) << c.button;
        EXPECT_EQ(run.adsShown().back(), c.ad) << c.button;
        EXPECT_EQ(run.store("key"), 1) << c.button;
        EXPECT_EQ(run.list("sounds").back(), "Click") << c.button;
    }
}

TEST_P(LevelLoseScene, RetryStartsTheSameLevelAfresh) {
    const LevelRun run = runLevel(1, kFailScript + "f700 click /PopCanvas/LevelFailPopup/Retry\n", 800);
    EXPECT_EQ(run.result.dump["scene"], "main_scene");
    EXPECT_TRUE(run.active("/Level01"));
    EXPECT_EQ(run.level("ObjectiveName"), "FindWater");
    EXPECT_FALSE(run.active("/PopCanvas/LevelFailPopup"));
    // Refilled at the reload: no more drain than the frames since it (by the frame, at this rate).
    EXPECT_GT(run.field("/HUD/Needs/HungerBar", "Image", "fillAmount").get<double>(),
              1 - 2.0 * fps() * GameManager::kHungerDrain);
}

TEST_P(LevelLoseScene, SkipByVideo) {
    const struct {
        const char* name;
        std::vector<std::string> args;
        const char* shown;
        std::vector<std::string> loads;
        int key;
    } cases[] = {
        {"watched, next level unlocked",
         {"--ads", "all", "--set", "openlevel=2"},
         "show rewarded 0",
         {"main_scene", "levelselecion"},
         2},
        {"watched, next level locked",
         {"--ads", "all"},
         "show rewarded 0",
         {"main_scene", "levelselecion"},
         1},
        {"first filled placement",
         {"--ads", "3,4", "--set", "openlevel=2"},
         "show rewarded 3",
         {"main_scene", "levelselecion"},
         2},
        {"not watched to the end",
         {"--ads", "all", "--ad-reward", "no", "--set", "openlevel=2"},
         "show rewarded 0",
         {"main_scene"},
         1},
        {"no video at all", {"--set", "openlevel=2"}, "show interstitial 1", {"main_scene"}, 1},
    };
    for (const auto& c : cases) {
        const LevelRun run =
            runLevel(1, kFailScript + "f700 click /PopCanvas/LevelFailPopup/SkipVideo\n", 706, c.args);
        EXPECT_EQ(run.adsShown().back(), c.shown) << c.name;
        EXPECT_EQ(run.list("loads"), c.loads) << c.name;
        EXPECT_EQ(run.store("key"), c.key) << c.name;
        EXPECT_EQ(run.list("sounds").back(), "Click") << c.name;
    }
}

PADDOCK_FRAME_RATE_TABLE(LevelLoseScene);

} // namespace
} // namespace paddock::test
