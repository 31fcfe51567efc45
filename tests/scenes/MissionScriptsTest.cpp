// Levels 6 and 7 of "main_scene": the show day, won by the flag script 12 seconds after the horse reaches
// the flagpole while the teacher hands over to the quiz and the start-up step retextures, and the river
// crossing, decided by its zones.
#include "mission/MissionRun.h"
#include "support/FrameRates.h"

#include <gtest/gtest.h>

namespace paddock::test {
namespace {

class MissionScriptsTest : public FrameRateTest {};

// The horse walks up the show ring and the avenue of flags to the flagpole from the start; the flag goes up
// 12 seconds after it gets there.
const std::string kShowDay = std::string(kPressStart) + "8 axis Vertical 1\n";

TEST_P(MissionScriptsTest, TheShowDayWaitsForThePlayer) {
    // Left alone, the teacher hands over to the quiz, but nothing raises the flag and nothing wins.
    const MissionRun alone(6, kPressStart, {"--seconds", "40"});
    ASSERT_TRUE(alone.ok()) << alone.problems();
    EXPECT_EQ(alone.stored("openlevel"), 0);
    EXPECT_FALSE(alone.active("/PopCanvas/LevelUpPopup"));
    EXPECT_FALSE(alone.active("/Level06/FlagRaise"));
    EXPECT_FALSE(alone.field("/Level06/Flagpole/Flag", "AnimationController", "enabled").get<bool>());
    EXPECT_FALSE(alone.field("/Level06/Teacher", "AnimationController", "enabled").get<bool>());
    EXPECT_TRUE(alone.active("/Level06/Quiz"));
    EXPECT_TRUE(alone.field("/Level06/QuizCamera", "LevelStartCutscene", "enabled").get<bool>());
}

TEST_P(MissionScriptsTest, TheShowDayIsWonTwelveSecondsAfterTheHorseReachesTheFlagpole) {
    const MissionRun there(6, kShowDay, {"--seconds", "35"}); // at the flagpole since about 25 s
    ASSERT_TRUE(there.ok()) << there.problems();
    EXPECT_TRUE(there.active("/Level06/FlagRaise"));
    EXPECT_TRUE(there.field("/Level06/Flagpole/Flag", "AnimationController", "enabled").get<bool>());
    EXPECT_EQ(there.stored("openlevel"), 0);

    const MissionRun won(6, kShowDay, {"--seconds", "39"});
    ASSERT_TRUE(won.ok()) << won.problems();
    EXPECT_EQ(won.stored("openlevel"), 7);
    EXPECT_TRUE(won.active("/PopCanvas/LevelUpPopup"));
    const Json& textures = won.result().dump["statics"]["Material.mainTexture"];
    EXPECT_EQ(textures["Bunting"], "bunting_red");
    EXPECT_EQ(textures["ShowRing"], "ring_sand");
}

TEST_P(MissionScriptsTest, TheRiverCrossingIsDecidedByItsZones) {
    struct Case {
        const char* what;
        const char* move;  // script line at f400
        const char* popup; // nullptr: the level goes on
    };
    // The ford's landing on the far bank at (-10, 257), the quicksand flats by the near bank round
    // (-68, 234), the road along x -140.
    const Case cases[] = {
        {"on foot to the far bank", "f400 move /Player -10 0 257", "/PopCanvas/LevelUpPopup"},
        {"on foot into the quicksand", "f400 move /Player -68 0 234", "/PopCanvas/LevelFailPopup"},
        {"the horse onto the road", "f400 move /Horses/Horse0 -140 0 190", "/PopCanvas/LevelFailPopup"},
        // The horse carries the player's collider tagged "Player", so it reaches the far bank too.
        {"the horse to the far bank", "f400 move /Horses/Horse0 -10 0 257", "/PopCanvas/LevelUpPopup"},
        {"the vehicle to the far bank", "f400 move /PlayerVehicle -10 0 257", nullptr},
        {"the player on foot onto the road", "f400 move /Player -140 0 190", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MissionRun run(10, std::string(kPressStart) + c.move + "\n", {"--frames", "520"});
        ASSERT_TRUE(run.ok()) << run.problems();
        EXPECT_EQ(run.active("/PopCanvas/LevelUpPopup"),
                  c.popup && std::string(c.popup).ends_with("LevelUpPopup"));
        EXPECT_EQ(run.active("/PopCanvas/LevelFailPopup"),
                  c.popup && std::string(c.popup).ends_with("LevelFailPopup"));
        EXPECT_EQ(run.stored("openlevel"),
                  c.popup && std::string(c.popup).ends_with("LevelUpPopup") ? 11 : 0);
    }
}

TEST_P(MissionScriptsTest, TheShippedScenesKeepTheChainLayout) {
    const RunResult run = runCheckScenes(shippedScenes());
    ASSERT_NE(run.exitCode, -1);
    EXPECT_EQ(run.errors.find("/Level0"), std::string::npos) << run.errors;
}

PADDOCK_FRAME_RATE_TABLE(MissionScriptsTest);

} // namespace
} // namespace paddock::test
