// The drinking-and-eating level played as a player plays it, with the movement axes and the HUD's
// buttons only: full forward leaves the horse at the fence, steering round it reaches the pond, where
// the drink button shows; pressing it and the action button reports the drink; on through the hay field
// to the eat button, and the level is won. At every frame rate.
#include "level/LevelRun.h"
#include "support/FrameRates.h"

#include <gtest/gtest.h>

namespace paddock::test {
namespace {

constexpr int kLevel = 1;
constexpr float kFenceStop = 7.0f - 0.15f - 1.2f; // the fence's near face less half the horse's length

// From the start button on (7.2 s): into the fence, back off, right, forward past the fence's end, left,
// and forward to the pond, then on to the hay field once the drink is reported.
constexpr const char* kPlay = "0 axis Vertical 1\n"
                              "7.2 click /PopCanvas/StartOK\n"
                              "9.2 axis Vertical -1\n"
                              "9.7 axis Vertical 0\n"
                              "9.7 axis Horizontal 1\n"
                              "10.45 axis Horizontal 0\n"
                              "10.45 axis Vertical 1\n"
                              "11.75 axis Vertical 0\n"
                              "11.75 axis Horizontal -1\n"
                              "12.5 axis Horizontal 0\n"
                              "12.5 axis Vertical 1\n"
                              "15.2 click /HUD/DrinkButton\n"
                              "15.3 click /HUD/ActionButton\n"
                              "19.2 click /HUD/EatButton\n"
                              "19.3 click /HUD/ActionButton\n";

// The run stopped `seconds` into play, at the table's rate.
LevelRun play(float seconds) {
    return runLevelOn(shippedScenes(), kLevel, kPlay, static_cast<int>(seconds * kLevelFps));
}

float horseZ(const LevelRun& run) {
    return run.result.object("/Horses/Horse0")->at("position")[2].get<float>();
}

class DrinkAndEatLevel : public FrameRateTest {};

TEST_P(DrinkAndEatLevel, FullForwardAtTheFenceLeavesTheHorseThere) {
    const LevelRun run = play(9.1f); // two seconds of full forward
    EXPECT_NEAR(horseZ(run), kFenceStop, 0.01f);
    EXPECT_FALSE(run.active("/HUD/DrinkButton"));
}

TEST_P(DrinkAndEatLevel, SteeringRoundTheFenceTheHorseDrinksEatsAndWins) {
    const LevelRun won = play(24.0f);
    EXPECT_TRUE(won.active("/PopCanvas/LevelUpPopup"));
    EXPECT_FALSE(won.active("/PopCanvas/LevelFailPopup"));
    EXPECT_EQ(won.store("openlevel"), kLevel + 1);
    const Json calls = won.field("/Horses/Horse0", "AnimationController", "calls");
    EXPECT_EQ(calls, Json::array({"play H_drink 0", "play H_Drink 0", "play H_Eat 0"}))
        << "the pond, then the drink and eat buttons";
}

PADDOCK_FRAME_RATE_TABLE(DrinkAndEatLevel);

// On the way: the buttons each volume offers, at the runner's own rate.
TEST(DrinkAndEatLevelTest, EachVolumeOffersItsButtonOnTheWay) {
    const LevelRun atPond = play(15.1f);
    EXPECT_TRUE(atPond.active("/HUD/DrinkButton"));
    EXPECT_FALSE(atPond.active("/HUD/EatButton"));
    EXPECT_TRUE(atPond.active("/HUD/ActionButton")) << "the pond's checkpoint offers the action";

    const LevelRun atHay = play(19.1f);
    EXPECT_EQ(atHay.level("ObjectiveCompleted", kLevel), 1) << "the drink was reported";
    EXPECT_FALSE(atHay.active("/HUD/DrinkButton")) << "left the pond";
    EXPECT_TRUE(atHay.active("/HUD/EatButton"));
    EXPECT_TRUE(atHay.active("/Level01/Hay/Bale2")) << "the hay field revealed its bales";
}

} // namespace
} // namespace paddock::test
