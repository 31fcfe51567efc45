// Level 4 of "main_scene", the route to the far field: a vehicle checkpoint met on foot and a foot
// checkpoint met in the vehicle, a Stay and an Exit checkpoint, a teleporter with its environment swap,
// a coin pile that pays on every visit, a told-to-advance gate and a last-link teleporter back home.
#include "mission/MissionRun.h"
#include "support/FrameRates.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace paddock::test {
namespace {

class MissionRouteTest : public FrameRateTest {};

using ::testing::ElementsAre;

constexpr int kLevel = 9;
const std::string kRoute = "/Level09/Route/";

// On foot into the vehicle checkpoint at f400 and out at f450; the vehicle into it at f600, into the foot
// checkpoint at f650, then parked in the Stay zone from f700 to f900 (the message text wiped at f850 and
// f950 shows whether a step put it back); on foot to the foot checkpoint at
// f1000, into the Exit checkpoint at f1050 and out at f1100; the teleporter at f1150 (moved at f1175,
// advanced at f1200); the horse at the coin pile at f1250 and again at f1350; the gate button at f1400;
// the meadow at f1450; the last-link teleporter at f1600 and again at f1750. Messages show for 2 seconds
// (100 frames), so the steps that check them lie further apart. The home yard lies from (100, 0, -130)
// on the farm, the far field round (200, 0, 200).
const std::string kScript = std::string(kPressStart) + R"(
f400 move /Player 120 0 -120
f450 move /Player 100 0 -135
f600 move /PlayerVehicle 120 0 -120
f650 move /PlayerVehicle 120 0 -110
f700 move /PlayerVehicle 130 0 -120
f850 call /Managers/GameManager HUD_PopupManager ShowMessage wiped
f900 move /PlayerVehicle 140 0 -130
f950 call /Managers/GameManager HUD_PopupManager ShowMessage wiped
f1000 move /Player 120 0 -110
f1050 move /Player 120 0 -100
f1100 move /Player 120 0 -97
f1150 move /Player 120 0 -90
f1250 move /Horses/Horse0 206 0 204
f1300 move /Horses/Horse0 215 0 195
f1350 move /Horses/Horse0 206 0 204
f1400 click /Level09/FarField/GateCanvas/OpenGate
f1450 move /Player 200 0 220
f1600 move /Player 190 0 200
f1750 move /Player 190 0 200
)";

MissionRun runFor(int frames) {
    MissionRun run(kLevel, kScript, {"--frames", std::to_string(frames)});
    EXPECT_TRUE(run.ok()) << run.problems();
    return run;
}

int objectivesDone(const MissionRun& run) {
    return run.field("/Level09/LevelManager", "LevelManager", "ObjectiveCompleted").get<int>();
}

std::string message(const MissionRun& run) {
    return run.active("/HUD/SpecialMessage")
               ? run.field("/HUD/SpecialMessage", "Text", "text").get<std::string>()
               : std::string();
}

TEST_P(MissionRouteTest, PlaysThroughToSuccessWithTheCoinsSaved) {
    const MissionRun run = runFor(1590);
    EXPECT_TRUE(run.active("/PopCanvas/LevelUpPopup"));
    EXPECT_EQ(objectivesDone(run), 4);
    EXPECT_EQ(run.stored("openlevel"), 10);
    EXPECT_EQ(run.stored("score"), 200) << "100 for each visit of the pile";
    EXPECT_EQ(run.save()["score"], 200) << "written to the save file";
    EXPECT_FALSE(run.active("/Level09/FarField/CoinPile/Sparkle"));
    EXPECT_TRUE(run.active(kRoute + "Meadow"));
    EXPECT_FALSE(run.exists(kRoute + "Gatepost"));
}

TEST_P(MissionRouteTest, TheWrongKindOfPlayerIsToldToGetInOrOut) {
    struct Cut {
        int frames;
        const char* message; // "" when none shows
        int objectives;
    };
    const Cut cuts[] = {
        {401, "you need to be in the vehicle", 0},      // on foot at the vehicle checkpoint
        {451, "you need to be in the vehicle", 0},      // and again on leaving it
        {601, "", 1},                                   // the vehicle itself: reported
        {651, "you need to be out of your vehicle", 1}, // in the vehicle at the foot checkpoint
        {1001, "", 2},                                  // on foot: reported
    };
    for (const Cut& c : cuts) {
        SCOPED_TRACE(c.frames);
        const MissionRun run = runFor(c.frames);
        EXPECT_EQ(message(run), c.message);
        EXPECT_EQ(objectivesDone(run), c.objectives);
    }
    const MissionRun parked = runFor(851);
    EXPECT_EQ(parked.field("/HUD/SpecialMessage", "Text", "text"), "you need to be out of your vehicle")
        << "the Stay zone shows the message again every step";
    const MissionRun gone = runFor(951);
    EXPECT_EQ(gone.field("/HUD/SpecialMessage", "Text", "text"), "wiped") << "not once the vehicle has left";
    EXPECT_TRUE(gone.active("/Level09/NoParking/Verge")) << "a Stay checkpoint never acts";
}

TEST_P(MissionRouteTest, AnExitCheckpointActsOnLeavingNotOnEntering) {
    const MissionRun inside = runFor(1099);
    EXPECT_TRUE(inside.active(kRoute + "LaneEnd"));
    EXPECT_EQ(inside.count("triging"), 0);
    const MissionRun left = runFor(1101);
    EXPECT_FALSE(left.exists(kRoute + "LaneEnd"));
    EXPECT_TRUE(left.active(kRoute + "Portal"));
    EXPECT_EQ(left.count("triging"), 1);
}

TEST_P(MissionRouteTest, TheTeleporterMovesSwapsAndAdvancesBehindAFade) {
    const MissionRun covering = runFor(1170);
    EXPECT_GT(covering.result().dump["fader"]["alpha"].get<float>(), 0.2f);
    EXPECT_THAT(covering.position("/Player"), ElementsAre(120, 0, -90)) << "not moved yet";
    EXPECT_TRUE(covering.active("/Level09/HomeYard"));

    const MissionRun moved = runFor(1176);
    EXPECT_THAT(moved.position("/Player"), ElementsAre(200, 0, 200));
    EXPECT_FALSE(moved.active("/Level09/HomeYard"));
    EXPECT_TRUE(moved.active("/Level09/FarField"));
    EXPECT_TRUE(moved.exists(kRoute + "Portal"));

    const MissionRun advanced = runFor(1201);
    EXPECT_FALSE(advanced.exists(kRoute + "Portal"));
    EXPECT_TRUE(advanced.active(kRoute + "Gatepost"));
    EXPECT_EQ(advanced.result().dump["fader"]["queued"], 1) << "the uncovering is asked for";
}

TEST_P(MissionRouteTest, TheLastTeleporterStaysAndSwapsBackOnTheNextEntry) {
    const MissionRun once = runFor(1730);
    EXPECT_THAT(once.position("/Player"), ElementsAre(120, 0, -85));
    EXPECT_THAT(once.rotation("/Player"), ElementsAre(0, 180, 0));
    EXPECT_TRUE(once.active("/Level09/HomeYard"));
    EXPECT_FALSE(once.active("/Level09/FarField"));
    EXPECT_TRUE(once.active("/Level09/WayHome/ReturnGate")) << "the last link does not advance";
    EXPECT_LT(once.result().dump["fader"]["alpha"].get<float>(), 0.01f) << "faded out all the same";

    const MissionRun twice = runFor(1850);
    EXPECT_FALSE(twice.active("/Level09/HomeYard")) << "swapped back";
    EXPECT_TRUE(twice.active("/Level09/FarField"));
    EXPECT_TRUE(twice.active("/Level09/WayHome/ReturnGate"));
}

TEST_P(MissionRouteTest, TheCoinPilePaysOnEveryVisitButCountsTheObjectiveOnce) {
    const MissionRun first = runFor(1251);
    EXPECT_EQ(first.stored("score"), 100);
    EXPECT_EQ(objectivesDone(first), 3);
    const MissionRun second = runFor(1351);
    EXPECT_EQ(second.stored("score"), 200);
    EXPECT_EQ(objectivesDone(second), 3) << "CollectCoins is no longer the current objective";
}

PADDOCK_FRAME_RATE_TABLE(MissionRouteTest);

} // namespace
} // namespace paddock::test
