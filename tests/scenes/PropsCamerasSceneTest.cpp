// The camera rigs of "main_scene": the follow camera closes a tenth of the gap each physics step at every
// frame rate and keeps its height; the level 3 arrow turns to each checkpoint as the chain advances and a
// level without checkpoints leaves it as placed; the level 3 cutscene camera brings the drunk vision with
// it and the next checkpoint takes it away; the house model follows the level group.
#include "props/PropsRun.h"

#include <gtest/gtest.h>

#include <cmath>

namespace paddock::test {
namespace {

class PropsFollowCameraRates : public ::testing::TestWithParam<int> {};

TEST_P(PropsFollowCameraRates, ClosesATenthOfTheGapEachPhysicsStepAndKeepsItsHeight) {
    // The camera follows the default horse, which starts at (2, 0, 0) and steps 10 to the side at 8 s;
    // half a second is 25 physics steps.
    const std::string script = "7.5 click /PopCanvas/StartOK\n8.0 move /Horses/Horse0 12 0 0\n";
    const PropsRun still(4, GetParam(), script, 7.9);
    ASSERT_TRUE(still.ok()) << still.problems();
    EXPECT_NEAR(glm::distance(still.position("/PlayerCamera"), Vec3(2, 3, -6)), 0, 1e-4f)
        << "at rest over its goal";

    const PropsRun run(4, GetParam(), script, 8.5);
    ASSERT_TRUE(run.ok()) << run.problems();
    const Vec3 camera = run.position("/PlayerCamera");
    EXPECT_EQ(camera.y, 3) << "the height never changes";
    EXPECT_NEAR(camera.z, -6, 1e-4f) << "the horse did not move along z";
    const float gap = 12 - camera.x;
    const int steps = static_cast<int>(std::lround(std::log(gap / 10) / std::log(0.9)));
    EXPECT_NEAR(gap, 10 * std::pow(0.9f, steps), 1e-3f) << "0.9 to the power of the steps remains";
    EXPECT_NEAR(steps, 25, 2) << "one share per physics step, not per frame";
    EXPECT_LT(angleBetween(run.rotation("/PlayerCamera"), Quat(1, 0, 0, 0)), 0.01f) << "nor its rotation";
}

INSTANTIATE_TEST_SUITE_P(FrameRates, PropsFollowCameraRates, ::testing::ValuesIn(kFrameRates));

// Level 3's rounds as far as the switch checkpoint, at 50 frames a second: Arrive at f400, the dialogue
// from f450 to f600, the pick-or-place at f650 pressed at f700, f800 and f900 the next two, the cutscene
// at f950 for 2 seconds, the switch (which ends the drunk vision) at f1100.
const std::string kRounds = R"(
7.5 click /PopCanvas/StartOK
f400 move /Player 0 0 6
f450 move /Player 0 0 12
f650 move /Player 0 0 18
f700 click /HUD/ActionButton
f800 move /Player 0 0 24
f900 move /Player 0 0 30
f950 move /Player 0 0 36
)";

PropsRun rounds(int frames) {
    PropsRun run(3, 50, kRounds, frames / 50.0);
    EXPECT_TRUE(run.ok()) << run.problems();
    return run;
}

// Degrees between the arrow's forward and the direction to the checkpoint.
float arrowOff(const PropsRun& run, const Vec3& checkpoint) {
    const std::string arrow = "/Level03/Signpost/Arrow";
    const Vec3 forward = run.rotation(arrow) * kForward;
    const Vec3 wanted = glm::normalize(checkpoint - run.position(arrow));
    return glm::degrees(std::acos(std::clamp(glm::dot(forward, wanted), -1.0f, 1.0f)));
}

TEST(PropsCamerasSceneTest, TheArrowFollowsTheChainAsCheckpointsAdvance) {
    struct Cut {
        int frames;
        Vec3 checkpoint;
        const char* name;
    };
    const Cut cuts[] = {
        {390, {0, 0, 6}, "Arrive"},    {420, {0, 0, 12}, "Welcome"}, {640, {0, 0, 18}, "Feed"},
        {790, {0.5f, 0, 24}, "Brush"}, {890, {0, 0, 30}, "Vet"},     {940, {0, 0, 36}, "Show"},
    };
    for (const Cut& c : cuts) {
        SCOPED_TRACE(c.name);
        const PropsRun run = rounds(c.frames);
        EXPECT_TRUE(run.active(std::string("/Level03/Rounds/") + c.name));
        EXPECT_LT(arrowOff(run, c.checkpoint), 0.5f);
    }
}

TEST(PropsCamerasSceneTest, WithNoCheckpointTheArrowKeepsItsDirection) {
    const PropsRun run(7, 60, "", 3.0);
    ASSERT_TRUE(run.ok()) << run.problems();
    EXPECT_LT(angleBetween(run.rotation("/Level07/Signpost/Arrow"), Quat(1, 0, 0, 0)), 0.01f);
}

TEST(PropsCamerasSceneTest, TheCutsceneBringsTheDrunkVisionAndTheNextCheckpointEndsIt) {
    const PropsRun before = rounds(940);
    EXPECT_EQ(before.dump()["cameraEffect"], false);
    const PropsRun during = rounds(1000);
    EXPECT_TRUE(during.active("/Level03/FoalCamera"));
    EXPECT_EQ(during.dump()["cameraEffect"], true) << "on with its camera";
    const PropsRun after = rounds(1070);
    EXPECT_FALSE(after.active("/Level03/FoalCamera"));
    EXPECT_TRUE(after.active("/PlayerCamera")) << "the gameplay camera is back";
    EXPECT_TRUE(after.active("/Level03/Rounds/Gate"));
    EXPECT_EQ(after.dump()["cameraEffect"], false) << "switched off by the checkpoint after the cutscene";
}

TEST(PropsCamerasSceneTest, SwitchingTheCutsceneCameraOffBringsTheGameplayCameraBack) {
    // The shipped level 3 in-process: the cutscene camera is cut short while the gameplay camera is off.
    SceneHarness h(shippedScenes());
    h.engine().store().setInt("key", 3);
    h.load("main_scene");
    h.frames(2);
    SceneObject& cutscene = h.object("/Level03/FoalCamera");
    SceneObject& gameplay = h.object("/PlayerCamera");
    cutscene.setActive(true);
    h.frames(1);
    EXPECT_TRUE(h.engine().cameraEffect().drunk());
    gameplay.setActive(false);
    h.frames(1);
    cutscene.setActive(false);
    EXPECT_TRUE(gameplay.activeSelf());
}

TEST(PropsCamerasSceneTest, TheHouseModelFollowsTheLevelGroup) {
    struct Case {
        int level;
        const char* shown; // nullptr: as the scene placed them (the cottage)
    };
    const Case cases[] = {{1, "Cottage"}, {4, "Cottage"}, {5, "Farmhouse"}, {8, "Farmhouse"},
                          {9, "Manor"},   {12, "Manor"},  {13, nullptr},    {0, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const PropsRun run(c.level, 60, "", 0.05);
        ASSERT_TRUE(run.ok()) << run.problems();
        const std::string shown = c.shown ? c.shown : "Cottage";
        for (const char* house : {"Cottage", "Farmhouse", "Manor"})
            EXPECT_EQ(run.active(std::string("/Farm/Houses/") + house), shown == house) << house;
    }
}

} // namespace
} // namespace paddock::test
