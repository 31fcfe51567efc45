// The foals level: the horse walks up to the foals, turns and leads them home with the axes only; the
// filly is parked in her pen and the colt brought into the stable under a fade. Edge cases with moves: a
// follower exactly at its waiting distance waits, the stable entered twice during its wait runs its steps
// twice, and the stable's one-shot flag keeps its program-wide lifetime across a retry.
#include "level/LevelRun.h"
#include "support/FrameRates.h"

#include <gtest/gtest.h>

namespace paddock::test {
namespace {

constexpr int kLevel = 4; // its root is /Level04
constexpr const char* kStart = "7.2 click /PopCanvas/StartOK\n";

LevelRun play(const std::string& script, float seconds) {
    return runLevelOn(shippedScenes(), kLevel, script, static_cast<int>(seconds * kLevelFps));
}

Json position(const LevelRun& run, const std::string& path) {
    return run.result.object(path)->at("position");
}

int headShakes(const LevelRun& run) {
    const Json calls = run.field("/Level04/Colt", "AnimationController", "calls");
    return static_cast<int>(std::count(calls.begin(), calls.end(), "play H_Idle_02_HeadShake 0"));
}

class FoalsLevel : public FrameRateTest {};

TEST_P(FoalsLevel, TheFoalsFollowTheHorseHomeAndTheLessonIsNext) {
    const std::string script = std::string("0 axis Vertical 1\n") + kStart +
                               "8.8 axis Vertical 0\n"
                               "8.8 axis Horizontal 1\n"
                               "10.3 axis Horizontal 0\n"
                               "10.3 axis Vertical 1\n";
    const LevelRun run = play(script, 20);
    EXPECT_FALSE(run.active("/PopCanvas/LevelFailPopup"));
    EXPECT_FALSE(run.active("/PopCanvas/LevelUpPopup")) << "the shapes lesson is still to come";
    EXPECT_TRUE(run.active("/Level04/Walk/Lesson"));
    EXPECT_FALSE(run.active("/Level04/Filly")) << "parked";
    EXPECT_TRUE(run.active("/Level04/FillyStanding"));
    EXPECT_EQ(position(run, "/Level04/Colt"), Json::array({2, 0, -11})) << "brought into the stable";
    EXPECT_FALSE(run.enabled("/Level04/Colt", "follow_script"));
    EXPECT_FALSE(run.enabled("/Level04/Colt", "BoxCollider"));
    EXPECT_EQ(run.result.dump["statics"]["stop_follower.chk"], false);
}

PADDOCK_FRAME_RATE_TABLE(FoalsLevel);

TEST(FoalsLevelTest, AFollowerExactlyAtItsWaitingDistanceWaits) {
    // The colt stands at (1.5, 0, 9) and waits within 3 units of the horse.
    const std::string script = std::string(kStart) + "7.3 move /Horses/Horse0 1.5 0 8\n" // touches the foals
                                                     "7.5 move /Horses/Horse0 1.5 0 6\n" // exactly 3 away
                                                     "7.7 move /Horses/Horse0 1.5 0 5.5\n";
    const LevelRun waiting = play(script, 7.65f);
    EXPECT_TRUE(waiting.enabled("/Level04/Colt", "follow_script"));
    EXPECT_EQ(position(waiting, "/Level04/Colt"), Json::array({1.5, 0, 9}));
    EXPECT_TRUE(waiting.active("/Level04/ColtResting")) << "the standing model in its place";
    EXPECT_FALSE(waiting.active("/Level04/Colt/Walking"));

    const LevelRun walking = play(script, 7.75f); // before it closes up to 3 again
    EXPECT_LT(position(walking, "/Level04/Colt")[2].get<float>(), 9.0f);
    EXPECT_FALSE(walking.active("/Level04/ColtResting"));
    EXPECT_TRUE(walking.active("/Level04/Colt/Walking")) << "walking again as the horse moved away";
}

TEST(FoalsLevelTest, TheStableEnteredTwiceDuringItsWaitRunsItsStepsTwice) {
    const std::string script = std::string(kStart) +
                               "7.3 move /Horses/Horse0 1.5 0 8\n"
                               "8.0 move /Horses/Horse0 2 0 -11\n" // into the stable
                               "8.3 move /Horses/Horse0 2 0 -30\n"
                               "8.6 move /Horses/Horse0 2 0 -11\n" // again, within the second's wait
                               "11 move /Horses/Horse0 2 0 -30\n"
                               "11.3 move /Horses/Horse0 2 0 -11\n"; // after the flag was cleared
    const LevelRun run = play(script, 13);
    // Each entry is the horse's two colliders, the body's and the one tagged "Player": two sequences.
    EXPECT_EQ(headShakes(run), 4);
    EXPECT_EQ(run.result.dump["statics"]["stop_follower.chk"], false);
    EXPECT_EQ(position(run, "/Level04/Colt"), Json::array({2, 0, -11}));
}

TEST(FoalsLevelTest, TheStablesFlagOutlivesARetry) {
    const std::string script =
        std::string(kStart) + "7.3 move /Horses/Horse0 1.5 0 8\n"
                              "8.0 move /Horses/Horse0 2 0 -11\n"
                              "8.2 move /Horses/Horse0 2 0 -15\n" // home
                              "12 click /HUD/PauseButton\n"
                              "f750 click /PopCanvas/PausePopup/Retry\n" // the game clock stands while paused
                              "20 move /Horses/Horse0 1.5 0 8\n"
                              "21 move /Horses/Horse0 2 0 -11\n";
    const LevelRun run = play(script, 24);
    EXPECT_EQ(run.list("loads"), (std::vector<std::string>{"main_scene", "main_scene"}));
    EXPECT_EQ(run.result.dump["statics"]["stop_follower.chk"], false);
    EXPECT_EQ(headShakes(run), 0) << "the reloaded stable does nothing";
    EXPECT_TRUE(run.enabled("/Level04/Colt", "follow_script")) << "the colt goes on following";
}

} // namespace
} // namespace paddock::test
