// Whole-scene runs of level 2, which opens with a 3-second skippable cutscene: its own end and the skip
// both end it exactly once, and the screen fades queue behind each other.
#include "level/LevelRun.h"
#include "support/FrameRates.h"

#include <gtest/gtest.h>

namespace paddock::test {
namespace {

class LevelCutsceneScene : public FrameRateTest {};

const std::vector<std::string> kLevel2 = {"--set", "openlevel=2"};

double alpha(const LevelRun& run) {
    return run.result.dump["fader"]["alpha"].get<double>();
}
int queued(const LevelRun& run) {
    return run.result.dump["fader"]["queued"].get<int>();
}

TEST_P(LevelCutsceneScene, OwnEndEndsItOnceAndTheFadesQueue) {
    // Frame 180 covers, frame 210 ends (a second cover queued), frame 270 asks to uncover.
    const LevelRun playing = runLevel(2, "", 100, kLevel2);
    EXPECT_TRUE(playing.active("/Level02/CutsceneCamera"));
    EXPECT_TRUE(playing.active("/CutsceneCanvas/CutSceneSkip"));
    EXPECT_FALSE(playing.enabled("/HUD", "Canvas"));
    EXPECT_FALSE(playing.level("crtn", 2).is_null());

    const LevelRun queuedUp = runLevel(2, "", 280, kLevel2);
    EXPECT_FALSE(queuedUp.active("/Level02/CutsceneCamera"));
    EXPECT_FALSE(queuedUp.active("/CutsceneCanvas/CutSceneSkip"));
    EXPECT_TRUE(queuedUp.level("crtn", 2).is_null());
    EXPECT_EQ(alpha(queuedUp), 1);
    EXPECT_EQ(queued(queuedUp), 1); // the uncover waits for the second cover to finish

    const LevelRun done = runLevel(2, "", 900, kLevel2);
    EXPECT_EQ(done.list("sounds"), std::vector<std::string>{"Click"});
    EXPECT_EQ(done.count("log", "inCutscene"), 1);
    EXPECT_TRUE(done.active("/PopCanvas/StartOK"));
    EXPECT_EQ(alpha(done), 0);
    EXPECT_EQ(queued(done), 0);
}

TEST_P(LevelCutsceneScene, SkipEndsItOnceAndTheOwnEndNeverComes) {
    const std::string skip = "f70 click /CutsceneCanvas/CutSceneSkip\n";
    const LevelRun covered = runLevel(2, skip, 131, kLevel2);
    EXPECT_EQ(covered.list("sounds"), std::vector<std::string>{"Click"});
    EXPECT_FALSE(covered.active("/Level02/CutsceneCamera"));
    EXPECT_FALSE(covered.active("/CutsceneCanvas/CutSceneSkip"));
    EXPECT_NEAR(alpha(covered), 1, 0.03);

    // Past the time the cutscene would have ended by itself: no second end, no cover of its own.
    const LevelRun later = runLevel(2, skip, 300, kLevel2);
    EXPECT_EQ(later.list("sounds"), std::vector<std::string>{"Click"});
    EXPECT_EQ(alpha(later), 0);
    EXPECT_EQ(queued(later), 0);

    const LevelRun ready = runLevel(2, skip, 70 + 426, kLevel2);
    EXPECT_TRUE(ready.active("/PopCanvas/StartOK"));
    EXPECT_EQ(ready.count("log", "inCutscene"), 1);
    EXPECT_EQ(ready.list("sounds"), std::vector<std::string>{"Click"});
}

TEST_P(LevelCutsceneScene, RideLevelStartsTheVehicleOnItsMarkerAndHidesTheClock) {
    const LevelRun run =
        runLevel(2, "f70 click /CutsceneCanvas/CutSceneSkip\nf500 click /PopCanvas/StartOK\n", 510, kLevel2);
    const Json position = run.result.object("/PlayerVehicle")->at("position");
    EXPECT_EQ(position, Json::array({-20, 0, 5}));
    EXPECT_EQ(run.level("PlayerCurrentState", 2), "onFoot");
    EXPECT_FALSE(run.active("/HUD/Clock"));
    EXPECT_EQ(run.level("UseTimer", 2), false);
    EXPECT_TRUE(run.enabled("/HUD", "Canvas"));
}

PADDOCK_FRAME_RATE_TABLE(LevelCutsceneScene);

} // namespace
} // namespace paddock::test
