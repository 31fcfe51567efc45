// Whole-scene runs of the ad step at every point of level 1 that has one, with and without rewarded
// videos loaded: placements 2, 3 and 4 are tried in that order, then the step's own interstitial. In a
// player's game the ad steps are only logged and the skip button's video shows on the screen's ad panel;
// with --ads-shown every ad does. The panel shows until its countdown runs out or an input script clicks
// its close button, the level waiting under it, and the play goes on after it.
#include "level/LevelRun.h"
#include "support/FrameRates.h"

#include <gtest/gtest.h>

namespace paddock::test {
namespace {

class LevelAdsScene : public FrameRateTest {};

struct Path {
    const char* name;
    std::string script;
    std::vector<int> interstitials; // the ad steps the path passes, in order
};

const Path kPaths[] = {
    {"start, pause, resume, success",
     "f430 click /PopCanvas/StartOK\nf500 click /HUD/PauseButton\nf560 click /PopCanvas/PausePopup/Resume\n"
     "f600 click /Level01/TaskButtons/FindWater\nf601 click /Level01/TaskButtons/EatHay\n"
     "f602 click /Level01/TaskButtons/GoHome\n",
     {0, 1, 2, 3}},
    {"start, failure, retry",
     "f430 click /PopCanvas/StartOK\nf500 click /Level01/TaskButtons/Fail\nf700 click "
     "/PopCanvas/LevelFailPopup/Retry\n",
     {0, 4, 4}},
    {"start, pause, home",
     "f430 click /PopCanvas/StartOK\nf500 click /HUD/PauseButton\nf560 click /PopCanvas/PausePopup/Home\n",
     {0, 1, 1}},
};

struct Fill {
    const char* ads;
    int rewarded; // the placement every ad step shows, or -1 for the interstitials
};

const Fill kFills[] = {{"none", -1}, {"0,1", -1}, {"all", 2}, {"3,4", 3}, {"4", 4}, {"2", 2}};

TEST_P(LevelAdsScene, EveryAdStepTriesTheRewardedPlacementsThenItsInterstitial) {
    for (const Path& path : kPaths)
        for (const Fill& fill : kFills) {
            const LevelRun run = runLevel(1, path.script, 720, {"--ads", fill.ads});
            std::vector<std::string> expected;
            for (int k : path.interstitials)
                expected.push_back(fill.rewarded < 0 ? "show interstitial " + std::to_string(k)
                                                     : "show rewarded " + std::to_string(fill.rewarded));
            EXPECT_EQ(run.adsShown(), expected) << path.name << " with --ads " << fill.ads;
        }
}

TEST_P(LevelAdsScene, ButtonsWithoutAnAdStepShowNone) {
    const std::string script =
        // The need buttons show while the horse stands at the trough and the hay bale.
        "f430 click /PopCanvas/StartOK\nf435 move /Horses/Horse0 8 0 6\nf440 click /HUD/DrinkButton\n"
        "f445 move /Horses/Horse0 -6 0 9\nf450 click /HUD/EatButton\n"
        "f460 pointerdown /HUD/SprintButton\nf470 pointerup /HUD/SprintButton\n";
    const LevelRun run = runLevel(1, script, 480, {"--ads", "all"});
    EXPECT_EQ(run.adsShown(), std::vector<std::string>{"show rewarded 2"}); // the start button's only
    const auto calls = run.field("/Horses/Horse0", "AnimationController", "calls");
    EXPECT_EQ(calls, Json::array({"play H_Drink 0", "play H_Eat 0"}));
}

TEST_P(LevelAdsScene, TheAdPanelShowsUntilClosedOrOverAndThePlayGoesOn) {
    const std::string start = "f430 click /PopCanvas/StartOK\n";
    const std::vector<std::string> shown = {"--ads-shown"};
    const struct {
        const char* name;
        std::string script;
        int frames;
        std::vector<std::string> args;
        bool showing;
        const char* ad;
    } cases[] = {
        {"the start ad shows", start, 440, shown, true, "interstitial 0"},
        {"closed by its button", start + "f440 click /AdOverlay/Panel/Close\n", 450, shown, false, ""},
        {"over by itself after five seconds", start, 740, shown, false, ""},
        {"the next ad opens it again",
         start + "f440 click /AdOverlay/Panel/Close\nf460 click /HUD/PauseButton\n", 470, shown, true,
         "interstitial 1"},
        {"a player's game only logs the start ad", start, 440, {}, false, ""},
        {"where no ad is up, its close button does nothing",
         start + "f440 click /AdOverlay/Panel/Close\n",
         450,
         {},
         false,
         ""},
    };
    for (const auto& c : cases) {
        const LevelRun run = runLevel(1, c.script, c.frames, c.args);
        EXPECT_EQ(run.active("/AdOverlay/Panel"), c.showing) << c.name;
        EXPECT_EQ(run.field("/AdOverlay", "AdOverlay", "showing"), c.ad) << c.name;
        EXPECT_EQ(run.adsShown().back(), "show interstitial " + std::string(c.frames == 470 ? "1" : "0"))
            << c.name;
        EXPECT_TRUE(run.active("/HUD/PauseButton") || run.active("/PopCanvas/PausePopup")) << c.name;
    }
    // Under the closed panel the game went on: the pause button shows its popup.
    const LevelRun paused =
        runLevel(1, start + "f440 click /AdOverlay/Panel/Close\nf460 click /HUD/PauseButton\n", 470, shown);
    EXPECT_TRUE(paused.active("/PopCanvas/PausePopup"));
    // The countdown waited the five seconds of the start ad left to run.
    const LevelRun over = runLevel(1, start, 760, shown);
    EXPECT_NEAR(over.level("ObjectiveTimer").get<double>(), 100 - (760 - 430 - 300) / 60.0,
                2.0 / fps() + 5e-3);
}

TEST_P(LevelAdsScene, AVideoThePlayerAsksForShowsInAPlayersGame) {
    const std::string script = "f430 click /PopCanvas/StartOK\nf500 click /Level01/TaskButtons/Fail\n"
                               "f700 click /PopCanvas/LevelFailPopup/SkipVideo\n";
    const LevelRun run = runLevel(1, script, 703, {"--ads", "all", "--ad-reward", "no"});
    EXPECT_TRUE(run.active("/AdOverlay/Panel"));
    EXPECT_EQ(run.field("/AdOverlay", "AdOverlay", "showing"), "rewarded video 0");
    EXPECT_EQ(run.adsShown(),
              (std::vector<std::string>{"show rewarded 2", "show rewarded 2", "show rewarded 0"}));
}

TEST_P(LevelAdsScene, ClosingTheSkipVideoKeepsTheServicesRewardRule) {
    // The skip button's video, closed at once: whether it was watched to the end is the service's
    // rule
    // (--ad-reward), so the watched one still skips the level and the unwatched one does not.
    const std::string script =
        "f430 click /PopCanvas/StartOK\nf500 click /Level01/TaskButtons/Fail\n"
        "f700 click /PopCanvas/LevelFailPopup/SkipVideo\nf706 click /AdOverlay/Panel/Close\n";
    const LevelRun watched = runLevel(1, script, 712, {"--ads", "all", "--set", "openlevel=2"});
    EXPECT_EQ(watched.list("loads"), (std::vector<std::string>{"main_scene", "levelselecion"}));
    const LevelRun unwatched =
        runLevel(1, script, 712, {"--ads", "all", "--ad-reward", "no", "--set", "openlevel=2"});
    EXPECT_EQ(unwatched.list("loads"), std::vector<std::string>{"main_scene"});
    EXPECT_FALSE(unwatched.active("/AdOverlay/Panel"));
}

PADDOCK_FRAME_RATE_TABLE(LevelAdsScene);

} // namespace
} // namespace paddock::test
