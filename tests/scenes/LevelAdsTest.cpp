// Whole-scene runs of the ad step at every point of level 1 that has one, with and without rewarded
// videos loaded: placements 2, 3 and 4 are tried in that order, then the step's own interstitial.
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

PADDOCK_FRAME_RATE_TABLE(LevelAdsScene);

} // namespace
} // namespace paddock::test
