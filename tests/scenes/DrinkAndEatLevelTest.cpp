// The drinking-and-eating level played as a player plays it, with the movement axes and the HUD's
// buttons only: full forward leaves the horse at the fence, steering round it reaches the pond, where
// the drink button shows; pressing it and the action button reports the drink; on through the hay field
// to the eat button, and the level is won. At every frame rate. Edge cases with moves, on a copy whose
// hay field overlaps the pond: both buttons in both volumes, and a button hidden by other code is back
// at the next physics step.
#include "level/LevelRun.h"
#include "level/LevelSceneCopy.h"
#include "support/FrameRates.h"

#include <gtest/gtest.h>

namespace paddock::test {
namespace {

constexpr int kLevel = 1;
constexpr float kFenceStop = 7.0f - 0.15f - 1.2f; // the fence's near face less half the horse's length

// From the start button on (7.2 s): into the fence, back off, right, forward past the fence's end, left,
// and forward to the pond, then on through the meadow gate and over the brooks to the hay shed once the drink
// is reported.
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
                              "27.5 click /HUD/EatButton\n"
                              "27.6 click /HUD/ActionButton\n";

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
    const LevelRun won = play(32.0f);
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

    const LevelRun atHay = play(27.4f);
    EXPECT_EQ(atHay.level("ObjectiveCompleted", kLevel), 1) << "the drink was reported";
    EXPECT_FALSE(atHay.active("/HUD/DrinkButton")) << "left the pond";
    EXPECT_TRUE(atHay.active("/HUD/EatButton"));
    EXPECT_TRUE(atHay.active("/Level01/Hay/Bale2")) << "the hay field revealed its bales";
}

// The level with the hay field moved over the pond's far half, and a piece of other code that hides the
// drink button when called.
std::filesystem::path overlappingVolumes(LevelSceneCopy& copy) {
    copy.object(levelFile(kLevel), "HayField")["position"] = Json::array({8.5, 0, 17});
    Json hider = Json::parse(R"({ "name": "Hider", "children": [ { "name": "HideDrink", "components": [
        { "type": "CheckPointSystem", "checkPointType": "SetActive",
          "Objects": [ { "gameObject": { "ref": "drinkButton" }, "state": false } ] } ] } ] })");
    copy.object(levelFile(kLevel), "Level01")["children"].push_back(hider);
    return copy.write();
}

TEST(DrinkAndEatLevelTest, BothButtonsShowInOverlappingVolumesAndLeavingOneHidesOnlyItsOwn) {
    LevelSceneCopy copy(shippedScenes());
    const auto scenes = overlappingVolumes(copy);
    const std::string script = "f432 click /PopCanvas/StartOK\n"
                               "f440 move /Horses/Horse0 8.5 0 15\n"  // in both
                               "f480 move /Horses/Horse0 8.5 0 11\n"; // in the pond only
    const LevelRun both = runLevelOn(scenes, kLevel, script, 470);
    EXPECT_TRUE(both.active("/HUD/DrinkButton"));
    EXPECT_TRUE(both.active("/HUD/EatButton"));
    const LevelRun pondOnly = runLevelOn(scenes, kLevel, script, 500);
    EXPECT_TRUE(pondOnly.active("/HUD/DrinkButton"));
    EXPECT_FALSE(pondOnly.active("/HUD/EatButton"));
}

TEST(DrinkAndEatLevelTest, AButtonHiddenByOtherCodeIsBackAtTheNextPhysicsStep) {
    LevelSceneCopy copy(shippedScenes());
    const auto scenes = overlappingVolumes(copy);
    // At 60 frames a second every sixth frame has no physics step: frame 600 is one of them.
    const std::string script = "f432 click /PopCanvas/StartOK\n"
                               "f440 move /Horses/Horse0 8.5 0 11\n"
                               "f600 call /Level01/Hider/HideDrink CheckPointSystem OnSetActiveObjects\n";
    const LevelRun hidden = runLevelOn(scenes, kLevel, script, 601); // frames 0 to 600
    EXPECT_FALSE(hidden.active("/HUD/DrinkButton")) << "hidden, and no physics step since";
    const LevelRun back = runLevelOn(scenes, kLevel, script, 602);
    EXPECT_TRUE(back.active("/HUD/DrinkButton")) << "frame 601's step brought it back";
}

} // namespace
} // namespace paddock::test
