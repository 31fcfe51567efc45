// The player's motor in the shipped level scene: an input script that holds the movement axes walks the
// chosen horse once the start button has shown the driving controls, and not before, at every frame rate.
#include "level/LevelRun.h"

#include <gtest/gtest.h>

namespace paddock::test {
namespace {

constexpr int kLevel = 3;

TEST(PlayerMotorSceneTest, TheAxesWalkTheHorseOnlyWhileTheControlsShow) {
    for (const int fps : {20, 30, 60, 144, 300}) {
        const std::string script = "0 axis Vertical 1\n"
                                   "7.2 click /PopCanvas/StartOK\n";
        const auto before = runLevel(kLevel, script, 7 * fps, {"--fps", std::to_string(fps)});
        const Json* horse = before.result.object("/Horses/Horse0");
        ASSERT_TRUE(horse) << fps;
        EXPECT_EQ((*horse)["position"], Json::array({2, 0, 0})) << fps << " fps: controls hidden";

        const auto after = runLevel(kLevel, script, 9 * fps, {"--fps", std::to_string(fps)});
        const Json& moved = after.result.object("/Horses/Horse0")->at("position");
        EXPECT_GT(moved[2].get<float>(), 5.0f) << fps << " fps: walked forward";
        EXPECT_NEAR(moved[0].get<float>(), 2.0f, 1e-4) << fps;
    }
}

} // namespace
} // namespace paddock::test
