// Level 5 of "main_scene", barn day: the tutorial slideshow, a briefing link advanced by a button, the
// chore slider, the objective list kept open, and the horse's visit that shows a panel once.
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

// The script and the checks spell out "/Level05" themselves, so changing this number alone would
// leave them looking at another level's objects.
constexpr int kLevel = 5;
// Order matters: a page's index also gives its time slot, 100 frames each, so "Drink" at index 1
// is expected from frame 100 to 199.
const std::vector<std::string> kPages = {"Walk",       "Drink", "Eat",    "Sprint", "Action",
                                         "Objectives", "Coins", "Chores", "Ready"};

// The slideshow runs from f0 to f900; the briefing's button at f910; twenty sweeps from f920 to f977, three
// frames apart so that each falls in a frame of its own at 20 fps too; the stall at f985; the horse at the
// foal's pen at f1000 (panel up to f1100); the objective popup closed at f1010.
const std::string kScript = std::string(kPressStart) + R"(
f910 click /Level05/TaskBar/Ready
f920 click /Level05/ChoreCanvas/Sweep
f923 click /Level05/ChoreCanvas/Sweep
f926 click /Level05/ChoreCanvas/Sweep
f929 click /Level05/ChoreCanvas/Sweep
f932 click /Level05/ChoreCanvas/Sweep
f935 click /Level05/ChoreCanvas/Sweep
f938 click /Level05/ChoreCanvas/Sweep
f941 click /Level05/ChoreCanvas/Sweep
f944 click /Level05/ChoreCanvas/Sweep
f947 click /Level05/ChoreCanvas/Sweep
f950 click /Level05/ChoreCanvas/Sweep
f953 click /Level05/ChoreCanvas/Sweep
f956 click /Level05/ChoreCanvas/Sweep
f959 click /Level05/ChoreCanvas/Sweep
f962 click /Level05/ChoreCanvas/Sweep
f965 click /Level05/ChoreCanvas/Sweep
f968 click /Level05/ChoreCanvas/Sweep
f971 click /Level05/ChoreCanvas/Sweep
f974 click /Level05/ChoreCanvas/Sweep
f977 click /Level05/ChoreCanvas/Sweep
f985 move /Player 0 0 15
f1000 move /Horses/Horse0 -10 0 10
f1010 click /Level05/TaskBar/CloseObjectives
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
    const MissionRun run = runFor(1150);
    EXPECT_FALSE(run.active("/PopCanvas/LevelUpPopup")) << "the trough is still to fill";
    EXPECT_FALSE(run.active("/PopCanvas/LevelFailPopup"));
    EXPECT_EQ(run.stored("openlevel"), 0);
    // Finished jobs must be gone from the scene, not just inactive, while the next one is active.
    EXPECT_FALSE(run.exists("/Level05/Jobs/Briefing"));
    EXPECT_FALSE(run.exists("/Level05/Jobs/Stall"));
    EXPECT_TRUE(run.active("/Level05/Jobs/Trough"));
    EXPECT_FALSE(run.active("/Level05/ObjectivePopup"));
}

TEST_P(MissionBarnTest, TheSlideshowShowsNinePagesForTwoSecondsEachWithTheHudAway) {
    for (int page = 0; page < 9; ++page) {
        SCOPED_TRACE(kPages[static_cast<std::size_t>(page)]);
        // Samples the middle of the page's slot, for example frame count 350 for page 3, well away
        // from both page changes.
        const MissionRun run = runFor(100 * page + 50);
        for (int k = 0; k < 9; ++k)
            EXPECT_EQ(run.active("/Level05/TutorialCanvas/" + kPages[static_cast<std::size_t>(k)]), k == page)
                << k;
        EXPECT_FALSE(run.active("/HUD"));
        EXPECT_FALSE(run.active("/PlayerControls"));
        EXPECT_FALSE(run.active("/Level05/TaskBar"));
    }
    const MissionRun over = runFor(901);
    for (const std::string& page : kPages)
        EXPECT_FALSE(over.active("/Level05/TutorialCanvas/" + page)) << page;
    EXPECT_TRUE(over.active("/HUD"));
    EXPECT_TRUE(over.active("/PlayerControls"));
    EXPECT_TRUE(over.active("/Level05/TaskBar"));
}

TEST_P(MissionBarnTest, TheChoreEndsOnTheTwentiethPress) {
    // Stops before the press at f977, leaving nineteen steps of 0.05, about 0.95.
    const MissionRun nineteen = runFor(976);
    EXPECT_LT(nineteen.field("/Level05/Chore", "levelthingsworking", "currentValue").get<float>(), 1.0f);
    EXPECT_TRUE(nineteen.active("/Level05/ChoreCanvas/Sweep"));
    EXPECT_TRUE(nineteen.active("/Level05/Stall/Broom"));
    EXPECT_FALSE(nineteen.active("/HUD/PauseButton")) << "each unfinished press hides the controls";

    // A few frames beyond f977, so the last press has been handled.
    const MissionRun twenty = runFor(981);
    EXPECT_GE(twenty.field("/Level05/Chore", "levelthingsworking", "currentValue").get<float>(), 1.0f);
    EXPECT_EQ(twenty.field("/Level05/ChoreCanvas/Progress", "Slider", "value").get<float>(), 1.0f);
    for (const char* gone :
         {"/Level05/ChoreCanvas/Sweep", "/Level05/ChoreCanvas/Progress", "/Level05/Stall/Broom"})
        EXPECT_FALSE(twenty.active(gone)) << gone;
    EXPECT_TRUE(twenty.active("/HUD/PauseButton")) << "the finishing press restores the controls";
    const Json& log = twenty.log();
    // Guards the unsigned subtraction below, which would wrap around on a shorter log. The two
    // entries must also be the last ones written.
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[log.size() - 2], "1.0000001") << "twenty steps of 0.05 in single precision";
    EXPECT_EQ(log[log.size() - 1], "1");
    EXPECT_EQ(twenty.count("0.05"), 2) << "the first press logs the progress and the slider";
}

TEST_P(MissionBarnTest, TheObjectiveListStaysOpenAndThePanelShowsOnce) {
    // Still inside the slideshow, so the list is already expanded while the HUD above it is
    // inactive.
    const MissionRun open = runFor(500);
    EXPECT_TRUE(open.field("/HUD/ObjectiveList", "Dropdown", "expanded").get<bool>());

    // Two runs one frame apart pin the closing to frame 1100.
    const MissionRun shown = runFor(1100);
    EXPECT_TRUE(shown.active("/Level05/FoalPanel"));
    const MissionRun closed = runFor(1101);
    EXPECT_FALSE(closed.active("/Level05/FoalPanel"));
    EXPECT_FALSE(closed.exists("/Level05/FoalNotice")) << "the panel volume removes itself";
}

PADDOCK_FRAME_RATE_TABLE(MissionBarnTest);

} // namespace
} // namespace paddock::test
