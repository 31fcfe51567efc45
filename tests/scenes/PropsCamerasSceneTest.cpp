// The camera rigs of "main_scene": the follow camera closes a tenth of the gap each physics step at every
// frame rate and keeps its height; the guiding arrow turns to each of level 3's checkpoints as the chain
// advances and, in a level without checkpoints, keeps its direction with its shapes hidden; the level 3
// cutscene camera brings the drunk vision with it and the next checkpoint takes it away; the house model
// follows the level group.
#include "props/PropsRun.h"

#include <gtest/gtest.h>

#include <cmath>

namespace paddock::test {
namespace {

class PropsCamerasSceneTest : public FrameRateTest {};

TEST_P(PropsCamerasSceneTest, ClosesATenthOfTheGapEachPhysicsStepAndKeepsItsHeight) {
    // The camera follows the default horse, which starts at (2, 0, 0) and steps 10 to the side at 8 s;
    // half a second is 25 physics steps.
    const std::string script = "7.5 click /PopCanvas/StartOK\n8.0 move /Horses/Horse0 12 0 0\n";
    // The rig as the scene places it: 36.4 m up, 21 m behind the horse (its ZOffset).
    constexpr float kHeight = 36.4f, kZOffset = -21;
    const PropsRun still(4, script, 7.9);
    ASSERT_TRUE(still.ok()) << still.problems();
    EXPECT_NEAR(glm::distance(still.position("/PlayerCamera"), Vec3(2, kHeight, kZOffset)), 0, 1e-4f)
        << "at rest over its goal";

    // Level 9's horse starts in the home yard at (104, 0, -140) and steps the same 10 aside there.
    const PropsRun run(9, "7.5 click /PopCanvas/StartOK\n8.0 move /Horses/Horse0 114 0 -140\n", 8.5);
    ASSERT_TRUE(run.ok()) << run.problems();
    const Vec3 camera = run.position("/PlayerCamera");
    EXPECT_EQ(camera.y, kHeight) << "the height never changes";
    EXPECT_NEAR(camera.z, -140 + kZOffset, 1e-3f) << "the horse did not move along z";
    const float gap = 114 - camera.x;
    const int steps = static_cast<int>(std::lround(std::log(gap / 10) / std::log(0.9)));
    EXPECT_NEAR(gap, 10 * std::pow(0.9f, steps), 1e-3f) << "0.9 to the power of the steps remains";
    EXPECT_NEAR(steps, 25, 2) << "one share per physics step, not per frame";
    EXPECT_LT(angleBetween(run.rotation("/PlayerCamera"), Quat(1, 0, 0, 0)), 0.01f) << "nor its rotation";
}

// Level 3's rounds as far as the switch checkpoint: Arrive at 8 s (advances at once), the dialogue from
// 9 s to 12 s, the pick-or-place at 13 s pressed at 14 s, the next two at 16 s and 18 s, the cutscene at
// 19 s for 2 seconds, then the switch checkpoint, which ends the drunk vision.
const std::string kRounds = R"(
7.5 click /PopCanvas/StartOK
8 move /Player 0 0 6
9 move /Player 0 0 12
13 move /Player 0 0 18
14 click /HUD/ActionButton
16 move /Player 0 0 24
18 move /Player 0 0 30
19 move /Player 0 0 36
)";

PropsRun rounds(double seconds) {
    PropsRun run(3, kRounds, seconds);
    EXPECT_TRUE(run.ok()) << run.problems();
    return run;
}

// Degrees between the arrow's forward and the direction to the checkpoint.
float arrowOff(const PropsRun& run, const Vec3& checkpoint) {
    const std::string arrow = "/GuideArrow";
    const Vec3 forward = run.rotation(arrow) * kForward;
    const Vec3 wanted = glm::normalize(checkpoint - run.position(arrow));
    return glm::degrees(std::acos(std::clamp(glm::dot(forward, wanted), -1.0f, 1.0f)));
}

TEST_P(PropsCamerasSceneTest, TheArrowFollowsTheChainAsCheckpointsAdvance) {
    struct Cut {
        double seconds;
        Vec3 checkpoint;
        const char* name;
    };
    const Cut cuts[] = {
        {7.8, {0, 0, 6}, "Arrive"},     {8.5, {0, 0, 12}, "Welcome"}, {12.8, {0, 0, 18}, "Feed"},
        {15.8, {0.5f, 0, 24}, "Brush"}, {17.8, {0, 0, 30}, "Vet"},    {18.8, {0, 0, 36}, "Show"},
    };
    for (const Cut& c : cuts) {
        SCOPED_TRACE(c.name);
        const PropsRun run = rounds(c.seconds);
        EXPECT_TRUE(run.active(std::string("/Level03/Rounds/") + c.name));
        EXPECT_LT(arrowOff(run, c.checkpoint), 0.5f);
    }
}

TEST_P(PropsCamerasSceneTest, WithNoCheckpointTheArrowKeepsItsDirectionAndHides) {
    const PropsRun run(10, "", 3.0);
    ASSERT_TRUE(run.ok()) << run.problems();
    EXPECT_LT(angleBetween(run.rotation("/GuideArrow"), Quat(1, 0, 0, 0)), 0.01f);
    EXPECT_EQ(run.field("/GuideArrow", "RenderShape", "enabled"), false) << "nothing to point at";
}

TEST_P(PropsCamerasSceneTest, TheCutsceneBringsTheDrunkVisionAndTheNextCheckpointEndsIt) {
    const PropsRun before = rounds(18.8);
    EXPECT_EQ(before.dump()["cameraEffect"], false);
    const PropsRun during = rounds(20);
    EXPECT_TRUE(during.active("/Level03/FoalCamera"));
    EXPECT_EQ(during.dump()["cameraEffect"], true) << "on with its camera";
    const PropsRun after = rounds(21.4);
    EXPECT_FALSE(after.active("/Level03/FoalCamera"));
    EXPECT_TRUE(after.active("/PlayerCamera")) << "the gameplay camera is back";
    EXPECT_TRUE(after.active("/Level03/Rounds/Gate"));
    EXPECT_EQ(after.dump()["cameraEffect"], false) << "switched off by the checkpoint after the cutscene";
}

TEST_P(PropsCamerasSceneTest, SwitchingTheCutsceneCameraOffBringsTheGameplayCameraBack) {
    // The shipped level 3 in-process: the cutscene camera is cut short while the gameplay camera is off.
    SceneHarness h(shippedScenes());
    h.engine().store().setInt("key", 3);
    h.load("main_scene");
    const float dt = 1.0f / static_cast<float>(fps());
    h.frames(2, dt);
    SceneObject& cutscene = h.object("/Level03/FoalCamera");
    SceneObject& gameplay = h.object("/PlayerCamera");
    cutscene.setActive(true);
    h.frames(1, dt);
    EXPECT_TRUE(h.engine().cameraEffect().drunk());
    gameplay.setActive(false);
    h.frames(1, dt);
    cutscene.setActive(false);
    EXPECT_TRUE(gameplay.activeSelf());
}

TEST_P(PropsCamerasSceneTest, TheHouseModelFollowsTheLevelGroup) {
    struct Case {
        int level;
        const char* shown; // nullptr: as the scene placed them (the cottage)
    };
    const Case cases[] = {{1, "Cottage"}, {4, "Cottage"}, {5, "Farmhouse"}, {8, "Farmhouse"},
                          {9, "Manor"},   {12, "Manor"},  {13, nullptr},    {0, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const PropsRun run(c.level, "", 0.1);
        ASSERT_TRUE(run.ok()) << run.problems();
        const std::string shown = c.shown ? c.shown : "Cottage";
        for (const char* house : {"Cottage", "Farmhouse", "Manor"})
            EXPECT_EQ(run.active(std::string("/Farm/Houses/") + house), shown == house) << house;
    }
}

PADDOCK_FRAME_RATE_TABLE(PropsCamerasSceneTest);

} // namespace
} // namespace paddock::test
