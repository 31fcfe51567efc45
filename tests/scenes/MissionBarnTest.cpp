// Level 5 of "main_scene", barn day: after the start the HUD shows; the notes at the board start the
// tutorial slideshow, a briefing link advanced by a button that also brings out the chore's button and
// bar, the chore slider, the objective list kept open, and the horse's visit that shows a panel once.
#include "mission/MissionRun.h"
#include "support/FrameRates.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace paddock::test {
namespace {

// Replays one fixed input script on level 5 and judges the state left when the run stops. Nothing
// carries over between checks: each moment examined is a fresh run from the start, cut off at a
// chosen frame count. That count decides which script lines have taken effect, so the script's
// frame numbers and the counts in the tests must change together.
class MissionBarnTest : public FrameRateTest {};

constexpr int kLevel = 5;
const std::vector<std::string> kPages = {"Walk",       "Drink", "Eat",    "Sprint", "Action",
                                         "Objectives", "Coins", "Chores", "Ready"};
// The horse is at the notice board at f400; the slideshow runs half a second later, from f425 to f1325.
constexpr int kSlideshow = 425;

// The briefing's button at f1335; twenty sweeps from f1345 to f1402, three frames apart so that each
// falls in a frame of its own at 20 fps too; the stall at f1410, which brings out the foal's pen; the
// horse at the foal's pen at f1450 (panel up to f1550); the objective popup closed at f1460.
const std::string kScript = std::string(kPressStart) + R"(
f400 move /Horses/Horse0 0 0 5
f1335 click /Level05/TaskBar/Ready
f1345 click /Level05/ChoreCanvas/Sweep
f1348 click /Level05/ChoreCanvas/Sweep
f1351 click /Level05/ChoreCanvas/Sweep
f1354 click /Level05/ChoreCanvas/Sweep
f1357 click /Level05/ChoreCanvas/Sweep
f1360 click /Level05/ChoreCanvas/Sweep
f1363 click /Level05/ChoreCanvas/Sweep
f1366 click /Level05/ChoreCanvas/Sweep
f1369 click /Level05/ChoreCanvas/Sweep
f1372 click /Level05/ChoreCanvas/Sweep
f1375 click /Level05/ChoreCanvas/Sweep
f1378 click /Level05/ChoreCanvas/Sweep
f1381 click /Level05/ChoreCanvas/Sweep
f1384 click /Level05/ChoreCanvas/Sweep
f1387 click /Level05/ChoreCanvas/Sweep
f1390 click /Level05/ChoreCanvas/Sweep
f1393 click /Level05/ChoreCanvas/Sweep
f1396 click /Level05/ChoreCanvas/Sweep
f1399 click /Level05/ChoreCanvas/Sweep
f1402 click /Level05/ChoreCanvas/Sweep
f1410 move /Player 0 0 15
f1450 move /Horses/Horse0 -10 0 10
f1460 click /Level05/TaskBar/CloseObjectives
)";

// Frames count from 0, so a run of N frames ends with frame N - 1: 901 includes frame 900, while
// 900 does not.
MissionRun runFor(int frames) {
    MissionRun run(kLevel, kScript, {"--frames", std::to_string(frames)});
    // EXPECT rather than ASSERT, since ASSERT needs a void function; after a failed run the caller
    // still carries on with its own checks.
    EXPECT_TRUE(run.ok()) << run.problems();
    return run;
}

TEST_P(MissionBarnTest, PlaysThroughToTheTrough) {
    const MissionRun run = runFor(1575);
    EXPECT_FALSE(run.active("/PopCanvas/LevelUpPopup")) << "the trough is still to fill";
    EXPECT_FALSE(run.active("/PopCanvas/LevelFailPopup"));
    EXPECT_EQ(run.stored("openlevel"), 0);
    EXPECT_FALSE(run.exists("/Level05/Jobs/Briefing"));
    EXPECT_FALSE(run.exists("/Level05/Jobs/Stall"));
    EXPECT_TRUE(run.active("/Level05/Jobs/Trough"));
    EXPECT_FALSE(run.active("/Level05/ObjectivePopup"));
}

TEST_P(MissionBarnTest, AfterTheStartTheHudShowsAndTheLaterStepsWait) {
    const MissionRun started = runFor(395);
    EXPECT_TRUE(started.active("/HUD"));
    EXPECT_TRUE(started.active("/PlayerControls"));
    for (const std::string& page : kPages)
        EXPECT_FALSE(started.active("/Level05/TutorialCanvas/" + page)) << page;
    for (const char* later : {"/Level05/TaskBar", "/Level05/ChoreCanvas", "/Level05/FoalVisit"})
        EXPECT_FALSE(started.active(later)) << later;

    const MissionRun briefed = runFor(1334);
    EXPECT_TRUE(briefed.active("/Level05/TaskBar"));
    EXPECT_FALSE(briefed.active("/Level05/ChoreCanvas")) << "not before the briefing's button";
    const MissionRun sweeping = runFor(1340);
    EXPECT_TRUE(sweeping.active("/Level05/ChoreCanvas/Sweep"));
    EXPECT_TRUE(sweeping.active("/Level05/ChoreCanvas/Progress"));
    EXPECT_FALSE(sweeping.active("/Level05/FoalVisit")) << "the stall is still to check";
    EXPECT_FALSE(sweeping.active("/Level05/Jobs/Trough"));
    const MissionRun checked = runFor(1440);
    EXPECT_TRUE(checked.active("/Level05/FoalVisit"));
    EXPECT_FALSE(checked.active("/Level05/Jobs/Trough")) << "the foal is still to see";
}

TEST_P(MissionBarnTest, TheNotesShowNinePagesForTwoSecondsEachWithTheHudAway) {
    for (int page = 0; page < 9; ++page) {
        SCOPED_TRACE(kPages[static_cast<std::size_t>(page)]);
        const MissionRun run = runFor(kSlideshow + 100 * page + 50);
        for (int k = 0; k < 9; ++k)
            EXPECT_EQ(run.active("/Level05/TutorialCanvas/" + kPages[static_cast<std::size_t>(k)]), k == page)
                << k;
        EXPECT_FALSE(run.active("/HUD"));
        EXPECT_FALSE(run.active("/PlayerControls"));
        EXPECT_FALSE(run.active("/Level05/TaskBar"));
    }
    const MissionRun over = runFor(kSlideshow + 905);
    for (const std::string& page : kPages)
        EXPECT_FALSE(over.active("/Level05/TutorialCanvas/" + page)) << page;
    EXPECT_TRUE(over.active("/HUD"));
    EXPECT_TRUE(over.active("/PlayerControls"));
    EXPECT_TRUE(over.active("/Level05/TaskBar"));
}

TEST_P(MissionBarnTest, TheChoreEndsOnTheTwentiethPress) {
    const MissionRun nineteen = runFor(1401);
    EXPECT_LT(nineteen.field("/Level05/Chore", "levelthingsworking", "currentValue").get<float>(), 1.0f);
    EXPECT_TRUE(nineteen.active("/Level05/ChoreCanvas/Sweep"));
    EXPECT_TRUE(nineteen.active("/Level05/Stall/Broom"));
    EXPECT_FALSE(nineteen.active("/HUD/PauseButton")) << "each unfinished press hides the controls";

    const MissionRun twenty = runFor(1406);
    EXPECT_GE(twenty.field("/Level05/Chore", "levelthingsworking", "currentValue").get<float>(), 1.0f);
    EXPECT_EQ(twenty.field("/Level05/ChoreCanvas/Progress", "Slider", "value").get<float>(), 1.0f);
    for (const char* gone :
         {"/Level05/ChoreCanvas/Sweep", "/Level05/ChoreCanvas/Progress", "/Level05/Stall/Broom"})
        EXPECT_FALSE(twenty.active(gone)) << gone;
    EXPECT_TRUE(twenty.active("/HUD/PauseButton")) << "the finishing press restores the controls";
    const Json& log = twenty.log();
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[log.size() - 2], "1.0000001") << "twenty steps of 0.05 in single precision";
    EXPECT_EQ(log[log.size() - 1], "1");
    EXPECT_EQ(twenty.count("0.05"), 2) << "the first press logs the progress and the slider";
}

TEST_P(MissionBarnTest, TheObjectiveListStaysOpenAndThePanelShowsOnce) {
    const MissionRun open = runFor(500);
    EXPECT_TRUE(open.field("/HUD/ObjectiveList", "Dropdown", "expanded").get<bool>());

    const MissionRun shown = runFor(1550);
    EXPECT_TRUE(shown.active("/Level05/FoalPanel"));
    const MissionRun closed = runFor(1551);
    EXPECT_FALSE(closed.active("/Level05/FoalPanel"));
    EXPECT_FALSE(closed.exists("/Level05/FoalVisit/FoalNotice")) << "the panel volume removes itself";
}

PADDOCK_FRAME_RATE_TABLE(MissionBarnTest);

} // namespace
} // namespace paddock::test
