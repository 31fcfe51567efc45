// Level 4 of "main_scene": the garage door answers the player on foot only while the level says on foot
// and the vehicle only while it says riding, and switches the garage lights on; the house's main door shows
// its state while occupied and closes 3 seconds after any leave, occupied or not; at every frame rate.
#include "props/PropsRun.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace paddock::test {
namespace {

using ::testing::ElementsAre;

constexpr int kLevel = 9;
const std::string kGarage = "/Level09/HomeYard/Garage/";
const std::string kHouse = "/Level09/HomeYard/House";
// The home yard lies from (100, 0, -130) on the farm: the garage apron at (120, -124), the house's doorway
// at (120, -82); (100, -135) is clear of every volume.

// On foot into the garage apron at 9 s and out at 10 s; the level switched to riding at 11 s; on foot in
// at 11.5 s and out at 12 s; the vehicle in at 12.5 s and out at 13.5 s; back to on foot at 14 s; the
// vehicle in again at 14.5 s.
const std::string kGarageScript = R"(
7.5 click /PopCanvas/StartOK
9.0 move /Player 120 0 -124
10.0 move /Player 100 0 -135
11.0 call /Level09/LevelManager LevelManager SetPlayerState 1
11.5 move /Player 120 0 -124
12.0 move /Player 100 0 -135
12.5 move /PlayerVehicle 120 0 -124
13.5 move /PlayerVehicle 110 0 -130
14.0 call /Level09/LevelManager LevelManager SetPlayerState 0
14.5 move /PlayerVehicle 120 0 -124
)";

class PropsDoorsSceneTest : public FrameRateTest {};

// A run stopped at `seconds`, and the door state it must show then.
struct Cut {
    double seconds;
    int door;
    const char* what;
};

int doorState(const PropsRun& run) {
    return run.field(kGarage + "Door", "AnimationController", "parameters")["door"].get<int>();
}

TEST_P(PropsDoorsSceneTest, TheGarageAnswersOnlyThePlayerTheLevelSaysIsPlaying) {
    const Cut cuts[] = {
        {8.9, 0, "closed at the start"},
        {9.2, 1, "on foot while on foot: open"},
        {10.2, 0, "closed when that player left"},
        {11.9, 0, "on foot while riding: stays shut"},
        {13.0, 1, "the vehicle while riding: open"},
        {14.2, 0, "closed when the vehicle left"},
        {15.5, 0, "the vehicle while on foot: stays shut"},
    };
    for (const Cut& c : cuts) {
        SCOPED_TRACE(c.what);
        const PropsRun run(kLevel, kGarageScript, c.seconds);
        ASSERT_TRUE(run.ok()) << run.problems();
        EXPECT_EQ(doorState(run), c.door);
    }
    const PropsRun whole(kLevel, kGarageScript, 15.5);
    EXPECT_THAT(whole.intSettings(kGarage + "Door", "door"), ElementsAre(1, 0, 1, 0));
    EXPECT_EQ(whole.count("enter"), 2);
    EXPECT_EQ(whole.count("exit"), 2);
    EXPECT_GT(whole.count("stay"), 40)
        << "re-opened every physics step while a matching player stands inside";
}

TEST_P(PropsDoorsSceneTest, TheGarageLightsComeOnHalfASecondAfterThePlayerArrives) {
    const PropsRun before(kLevel, kGarageScript, 9.4);
    EXPECT_TRUE(before.active(kGarage + "LightsOff"));
    EXPECT_FALSE(before.active(kGarage + "LightsOn"));
    const PropsRun after(kLevel, kGarageScript, 9.6);
    EXPECT_FALSE(after.active(kGarage + "LightsOff"));
    EXPECT_TRUE(after.active(kGarage + "LightsOn"));
    const PropsRun again(kLevel, kGarageScript, 15.5);
    EXPECT_TRUE(again.active(kGarage + "LightsOn")) << "later entries swap again, which changes nothing";
}

// On foot into the doorway at 9 s, out at 10 s, back in at 11 s (the close from 10 s still comes at 13 s);
// the vehicle joins at 14 s and the player leaves at 15 s (the door closes at 18 s, the vehicle inside).
const std::string kMainDoorScript = R"(
7.5 click /PopCanvas/StartOK
9.0 move /Player 120 0 -82
10.0 move /Player 100 0 -135
11.0 move /Player 120 0 -82
14.0 move /PlayerVehicle 120 0 -82
15.0 move /Player 100 0 -135
)";

TEST_P(PropsDoorsSceneTest, ShowsItsStateWhileOccupiedAndClosesThreeSecondsAfterEachLeave) {
    const Cut cuts[] = {
        {8.9, 0, "closed at the start"},
        {9.3, 2, "occupied"},
        {12.85, 2, "re-entered before the close came"},
        {13.15, 0, "the earlier leave closes it although the player is inside"},
        {14.3, 2, "the vehicle comes in"},
        {17.85, 2, "the player left; the vehicle stays"},
        {18.15, 0, "closed with the vehicle inside"},
    };
    for (const Cut& c : cuts) {
        SCOPED_TRACE(c.what);
        const PropsRun run(kLevel, kMainDoorScript, c.seconds);
        ASSERT_TRUE(run.ok()) << run.problems();
        EXPECT_EQ(run.field(kHouse, "AnimationController", "parameters")["MainDoor"], c.door);
    }
}

PADDOCK_FRAME_RATE_TABLE(PropsDoorsSceneTest);

} // namespace
} // namespace paddock::test
