// The player's motor in the shipped level scene: an input script that holds the movement axes walks the
// chosen horse once the start button has shown the driving controls, and not before, at every frame rate.
#include "level/LevelRun.h"
#include "support/FrameRates.h"

#include <gtest/gtest.h>

namespace paddock::test {
namespace {

constexpr int kLevel = 3;
// Where level 3 puts the horse: at the farmyard's entrance.
constexpr float kStartX = -3, kStartZ = -2;

class PlayerMotorScene : public FrameRateTest {};

TEST_P(PlayerMotorScene, TheAxesWalkTheHorseOnlyWhileTheControlsShow) {
    const std::string script = "f0 axis Vertical 1\n"
                               "f432 click /PopCanvas/StartOK\n";
    const auto before = runLevel(kLevel, script, 420);
    const Json* horse = before.result.object("/Horses/Horse0");
    ASSERT_TRUE(horse);
    EXPECT_EQ((*horse)["position"], Json::array({kStartX, 0, kStartZ})) << "controls hidden";

    const auto after = runLevel(kLevel, script, 540);
    const Json& moved = after.result.object("/Horses/Horse0")->at("position");
    EXPECT_GT(moved[2].get<float>(), kStartZ + 5.0f) << "walked forward";
    EXPECT_NEAR(moved[0].get<float>(), kStartX, 1e-4);
}

PADDOCK_FRAME_RATE_TABLE(PlayerMotorScene);

} // namespace
} // namespace paddock::test
