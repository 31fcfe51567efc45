// The race level: crossing the start sets the mare off along her route markers; the horse held at full
// forward crosses the finish first and wins, one that stops on the way loses to her. Edge cases: the
// finish decided by the first arrival notified in a physics step, and the markers turning the mare
// only as she enters them.
#include "level/LevelRun.h"
#include "support/FrameRates.h"

#include <gtest/gtest.h>

namespace paddock::test {
namespace {

constexpr int kLevel = 7; // its root is /Level07
// The track's corner on the farm: the horse starts at (2, 0) from it, the mare's lane runs at x 6 (the
// bend's marker at x 7.2, the straight's further out) and the finish line lies 253 m up the straight.
constexpr float kTrackX = -200, kTrackZ = -120;
constexpr float kFinishZ = kTrackZ + 253;
constexpr const char* kRide = "0 axis Vertical 1\n"
                              "7.2 click /PopCanvas/StartOK\n";

LevelRun play(const std::string& script, float seconds) {
    return runLevelOn(shippedScenes(), kLevel, script, static_cast<int>(seconds * kLevelFps));
}

int objectivesDone(const LevelRun& run) {
    return run.field("/Level07/LevelManager", "LevelManager", "ObjectiveCompleted").get<int>();
}

float yaw(const LevelRun& run, const std::string& path) {
    return run.result.object(path)->at("rotation")[1].get<float>();
}

class RaceLevel : public FrameRateTest {};

TEST_P(RaceLevel, FullForwardWinsAndTheMaresLaterArrivalChangesNothing) {
    const LevelRun run = play(kRide, 64);
    EXPECT_TRUE(run.active("/PopCanvas/LevelUpPopup"));
    EXPECT_FALSE(run.active("/PopCanvas/LevelFailPopup"));
    EXPECT_FALSE(run.enabled("/Level07/FinishLine", "BoxCollider"));
    EXPECT_FALSE(run.active("/Level07/FinishLine/Ribbon"));
    EXPECT_TRUE(run.active("/PlayerControls")) << "the mare, second, took nothing away";
    const Json mare = run.result.object("/Level07/Mare")->at("position");
    EXPECT_GT(mare[2].get<float>(), kFinishZ + 2) << "she crossed the line too";
}

TEST_P(RaceLevel, StoppingOnTheWayLosesTheRace) {
    const LevelRun run = play(std::string(kRide) + "8.0 axis Vertical 0\n13 axis Vertical 1\n", 64);
    EXPECT_TRUE(run.active("/PopCanvas/LevelFailPopup"));
    EXPECT_FALSE(run.active("/PopCanvas/LevelUpPopup"));
    EXPECT_FALSE(run.active("/PlayerControls")) << "the mare's win takes the controls away";
    EXPECT_EQ(objectivesDone(run), 0);
    EXPECT_LT(run.result.object("/Horses/Horse0")->at("position")[2].get<float>(), kFinishZ - 2)
        << "without controls the horse stops short of the line";
}

PADDOCK_FRAME_RATE_TABLE(RaceLevel);

TEST(RaceLevelTest, TheFirstArrivalNotifiedDecidesAndTheOtherIsIgnored) {
    // Both reach the line in the same physics step.
    const auto at = [](float x, float z) {
        return std::to_string(kTrackX + x) + " 0 " + std::to_string(z) + "\n";
    };
    const std::string script = "7.3 move /Horses/Horse0 " + at(2, kTrackZ + 3) + // the start: the mare runs
                               "8.0 move /Horses/Horse0 " + at(2, kFinishZ) + "8.0 move /Level07/Mare " +
                               at(6, kFinishZ);
    const LevelRun run = play(script, 12);
    const bool won = run.active("/PopCanvas/LevelUpPopup");
    const bool lost = run.active("/PopCanvas/LevelFailPopup");
    EXPECT_NE(won, lost) << "decided exactly once";
    EXPECT_EQ(objectivesDone(run), won ? 1 : 0);
    EXPECT_FALSE(run.enabled("/Level07/FinishLine", "BoxCollider"));
}

TEST(RaceLevelTest, MarkersTurnTheMareOnlyAsSheEntersThem) {
    const LevelRun early = play(kRide, 9);
    EXPECT_EQ(yaw(early, "/Level07/Mare"), 0.0f) << "before the bend she keeps her start heading";
    const LevelRun afterBend = play(kRide, 27);
    EXPECT_NEAR(yaw(afterBend, "/Level07/Mare"), yaw(afterBend, "/Level07/Route/Straight"), 1e-3)
        << "the bend gave her the straight's heading";
    EXPECT_NE(yaw(afterBend, "/Level07/Mare"), 0.0f);
    const Json at = afterBend.result.object("/Level07/Mare")->at("position");
    EXPECT_GT(at[0].get<float>(), kTrackX + 7.2f)
        << "past the bend's x, sliding out towards the straight's marker";
    EXPECT_FALSE(afterBend.active("/Level07/Route/Bend"));
    EXPECT_TRUE(afterBend.active("/Level07/Route/Straight"));
    const LevelRun afterStraight = play(kRide, 47);
    EXPECT_NEAR(yaw(afterStraight, "/Level07/Mare"), yaw(afterStraight, "/Level07/Route/Run-out"), 1e-3);
    EXPECT_TRUE(afterStraight.active("/Level07/Route/Run-out"));
}

} // namespace
} // namespace paddock::test
