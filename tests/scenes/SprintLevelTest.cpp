// The sprint level played with the axes and the sprint button: across the start line the starter holds
// the horse for two seconds under the intro camera and the pause button goes; held sprinting reaches the
// far gate before the countdown runs out, walking does not.
#include "level/LevelRun.h"
#include "support/FrameRates.h"

#include <gtest/gtest.h>

namespace paddock::test {
namespace {

constexpr int kLevel = 2;
constexpr const char* kWalk = "0 axis Vertical 1\n"
                              "7.2 click /PopCanvas/StartOK\n";

LevelRun play(const std::string& script, float seconds) {
    return runLevelOn(shippedScenes(), kLevel, script, static_cast<int>(seconds * kLevelFps));
}

class SprintLevel : public FrameRateTest {};

TEST_P(SprintLevel, HeldSprintReachesTheGateInTimeAndWalkingLosesIt) {
    const LevelRun sprinted = play(std::string(kWalk) + "7.3 pointerdown /HUD/SprintButton\n", 23);
    EXPECT_FALSE(sprinted.active("/PopCanvas/LevelFailPopup"));
    EXPECT_FALSE(sprinted.active("/PopCanvas/LevelUpPopup")) << "the dance at the gate is still to come";
    EXPECT_TRUE(sprinted.active("/Level02/Route/Stage"));
    EXPECT_EQ(sprinted.field("/Level02/LevelManager", "LevelManager", "ObjectiveCompleted"), 1);

    const LevelRun walked = play(kWalk, 23);
    EXPECT_FALSE(walked.active("/PopCanvas/LevelUpPopup"));
    EXPECT_TRUE(walked.active("/PopCanvas/LevelFailPopup")) << "the countdown ran out";
}

PADDOCK_FRAME_RATE_TABLE(SprintLevel);

TEST(SprintLevelTest, TheStarterHoldsTheHorseUnderTheIntroCamera) {
    const LevelRun held = play(kWalk, 9);
    EXPECT_TRUE(held.active("/Level02/IntroCamera"));
    EXPECT_FALSE(held.active("/HUD/PauseButton")) << "the race hides the pause button";
    EXPECT_EQ(held.field("/Horses/Horse0", "PhysicsBody", "drag"), 100);
    const float heldAt = held.result.object("/Horses/Horse0")->at("position")[2].get<float>();

    const LevelRun released = play(kWalk, 12);
    EXPECT_FALSE(released.active("/Level02/IntroCamera"));
    EXPECT_NEAR(released.field("/Horses/Horse0", "PhysicsBody", "drag").get<float>(), 0.05f, 1e-6);
    EXPECT_GT(released.result.object("/Horses/Horse0")->at("position")[2].get<float>(), heldAt + 5);
}

} // namespace
} // namespace paddock::test
