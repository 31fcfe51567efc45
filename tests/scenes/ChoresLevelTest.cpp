// The chores level, played as the father: walking the hall with the axes cleans the six dust spots,
// which opens the bedroom door; a seventh spot changes nothing. The cat, caught five times (the father
// moved to each spot the run's random source sends her to), ends the level with success once.
#include "level/LevelRun.h"
#include "level/LevelSceneCopy.h"
#include "platform/core/Random.h"
#include "support/FrameRates.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace paddock::test {
namespace {

constexpr int kLevel = 8;                                     // its root is /Level08
constexpr const char* kLevelFile = "main_scene/level08.json"; // where its content lies
constexpr const char* kWalk = "0 axis Vertical 1\n"
                              "7.2 click /PopCanvas/StartOK\n";

LevelRun play(const std::filesystem::path& scenes, const std::string& script, float seconds) {
    return runLevelOn(scenes, kLevel, script, static_cast<int>(seconds * kLevelFps));
}

Json doorOpen(const LevelRun& run) {
    return run.field("/Level08/BedroomDoor", "AnimationController", "parameters")["open"];
}

class ChoresLevel : public FrameRateTest {};

TEST_P(ChoresLevel, SixCleanedSpotsOpenTheBedroomDoor) {
    const LevelRun run = play(shippedScenes(), kWalk, 14.5f);
    EXPECT_EQ(run.result.dump["statics"]["bedRoomDoorScript.dustCount"], 0);
    EXPECT_EQ(doorOpen(run), true);
    for (int i = 1; i <= 6; ++i)
        EXPECT_FALSE(run.active("/Level08/Dust/Spot" + std::to_string(i))) << i;
    EXPECT_EQ(run.field("/Level08/ThirdPersonCharacter", "AnimationController", "parameters")["cleaning"],
              false);
}

PADDOCK_FRAME_RATE_TABLE(ChoresLevel);

TEST(ChoresLevelTest, BeforeTheSixthSpotTheDoorStaysShut) {
    const LevelRun run = play(shippedScenes(), kWalk, 12);
    EXPECT_EQ(run.result.dump["statics"]["bedRoomDoorScript.dustCount"], 1);
    EXPECT_EQ(doorOpen(run), false);
    EXPECT_TRUE(run.active("/Level08/Dust/Spot6/Cloud")) << "the spot being cleaned shows its dust";
}

TEST(ChoresLevelTest, ASeventhSpotChangesNothing) {
    LevelSceneCopy copy(shippedScenes());
    Json& dust = copy.object(kLevelFile, "Dust");
    Json seventh = dust["children"][5];
    seventh["name"] = "Spot7";
    seventh["position"] = Json::array({200, 0, 3}); // on the runner, past the sixth
    seventh["components"][0]["dust"]["ref"] = "/Level08/Dust/Spot7/Cloud";
    dust["children"].push_back(seventh);
    const LevelRun run = play(copy.write(), kWalk, 15);
    EXPECT_EQ(run.result.dump["statics"]["bedRoomDoorScript.dustCount"], -1);
    EXPECT_EQ(doorOpen(run), true) << "the door opened at six and stays open";
}

TEST(ChoresLevelTest, FiveCatchesReportSuccessOnce) {
    // The cat's spots come from the run's one random source (seed 1), drawn at each catch.
    Random random(1);
    std::string script = std::string(kWalk) + "14.9 axis Vertical 0\n"; // the first catch, at her start
    double at = 15.0;
    for (int catchNumber = 2; catchNumber <= 5; ++catchNumber) {
        const int x = random.range(195, 205);
        const int z = random.range(11, 25);
        char line[96];
        std::snprintf(line, sizeof line, "%.1f move /Level08/ThirdPersonCharacter %d 0 %.1f\n", at, x,
                      z + 0.5);
        script += line;
        at += 9.0; // she runs at 2 a second across a play area under 15 across
    }
    const LevelRun run = play(shippedScenes(), script, static_cast<float>(at + 6));
    EXPECT_EQ(run.field("/Level08/Cat", "cat_teasing", "count"), 0);
    EXPECT_TRUE(run.active("/PopCanvas/LevelUpPopup"));
    EXPECT_TRUE(run.active("/Level08/EventCamera"));
    EXPECT_EQ(run.count("ads", "show interstitial 3"), 1) << "success is reported once";
    const Json calls = run.field("/Level08/ThirdPersonCharacter", "AnimationController", "calls");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "trigger handSword"), 5);
    const Json cat = run.result.object("/Level08/Cat")->at("position");
    EXPECT_NEAR(cat[0].get<float>(), 198.0f, 1e-3) << "resting";
    EXPECT_NEAR(cat[2].get<float>(), -3.0f, 1e-3);
}

} // namespace
} // namespace paddock::test
