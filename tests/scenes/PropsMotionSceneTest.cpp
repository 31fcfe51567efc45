// The motion props of "main_scene" over the frame-rate table: the windmill's sails turn 1.5 degrees a
// frame, so faster at higher rates; the HUD's coin turns 90 degrees a second at every rate; and the apple
// thrown from level 5's button (or by walking up to the throwing spot) flies and goes at once when it hits
// the fence, before its life time.
#include "props/PropsRun.h"

#include <gtest/gtest.h>

namespace paddock::test {
namespace {

class PropsMotionSceneTest : public FrameRateTest {};

TEST_P(PropsMotionSceneTest, TheSailsTurnPerFrameAndTheCoinPerSecond) {
    const PropsRun run(9, "", 0.2);
    ASSERT_TRUE(run.ok()) << run.problems();
    const int frames = run.frames();
    EXPECT_NEAR(frames, 0.2 * fps(), 1);
    const float sails = angleBetween(quatFromEuler({90, 0, 0}), run.rotation("/Farm/Windmill/Sails"));
    EXPECT_NEAR(sails, 1.5f * frames, 0.05f) << "1.5 degrees a frame";
    EXPECT_NEAR(sails / 0.2f, 1.5f * static_cast<float>(fps()), 1.5f * static_cast<float>(fps()) * 0.05f + 8)
        << "so 1.5 x fps degrees a second";
    const float coin = run.field("/HUD/Needs/CoinSpin", "RectTransform", "rotation").get<float>();
    EXPECT_NEAR(coin, 90 * run.dump()["time"].get<float>(), 0.01f) << "90 degrees a second at every rate";
}

TEST_P(PropsMotionSceneTest, TheThrownAppleGoesWhenItHitsTheFence) {
    const std::string script = "8.0 click /Level05/PlayCanvas/Throw\n";
    const PropsRun flying(5, script, 8.5);
    ASSERT_TRUE(flying.ok()) << flying.problems();
    EXPECT_FALSE(flying.active("/Level05/Toss/Held"));
    ASSERT_TRUE(flying.active("/Level05/Toss/Apple"));
    EXPECT_NEAR(flying.position("/Level05/Toss/Apple").z, 4.5f, 0.2f)
        << "from 1.5, 6 a second for half a second";
    const PropsRun hit(5, script, 9.1);
    EXPECT_FALSE(hit.exists("/Level05/Toss/Apple")) << "gone at the fence, long before its 3 seconds";
    EXPECT_TRUE(hit.exists("/Level05/Fence"));
}

TEST_P(PropsMotionSceneTest, WalkingUpToTheThrowingSpotThrowsTheAppleHalfASecondLater) {
    const std::string script = "8.0 move /Player 6 0 0\n";
    const PropsRun held(5, script, 8.4);
    ASSERT_TRUE(held.ok()) << held.problems();
    EXPECT_TRUE(held.active("/Level05/Toss/Held"));
    EXPECT_FALSE(held.active("/Level05/Toss/Apple"));
    const PropsRun thrown(5, script, 8.65);
    EXPECT_FALSE(thrown.active("/Level05/Toss/Held"));
    EXPECT_TRUE(thrown.active("/Level05/Toss/Apple"));
}

PADDOCK_FRAME_RATE_TABLE(PropsMotionSceneTest);

} // namespace
} // namespace paddock::test
