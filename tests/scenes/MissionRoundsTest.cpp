// Level 3 of "main_scene", the morning rounds: a chain that uses every checkpoint kind and every objective
// task type, played through the real executable at 50 frames a second. Frame numbers in the script are
// the frames the moves apply in; a run of N frames ends after frame N - 1.
#include "mission/MissionRun.h"
#include "support/FrameRates.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace paddock::test {
namespace {

class MissionRoundsTest : public FrameRateTest {};

using ::testing::ElementsAre;

constexpr int kLevel = 3;
const std::string kRounds = "/Level03/Rounds/";

// Arrive at f400 (advances at once), the dialogue from f450 (3 s, to f600), the pick-or-place offered at
// f650, withdrawn at f670, offered again at f690 and pressed at f700 (swap at f725, report at f775), the
// only-animation at f800 (report at f850), the call task at f900, the cutscene at f950 (2 s), the switch
// at f1100, the animation at f1150 (2 s), the placing at f1300, the fade at f1350 (1 s), the wait at f1450
// (1.5 s) and home at f1550; then the workout at f1700, left at f1720, met again at f1740 and its action
// pressed at f1760.
const std::string kScript = std::string(kPressStart) + R"(
f400 move /Player 0 0 6
f450 move /Player 0 0 12
f650 move /Player 0 0 18
f670 move /Player 3 0 18
f690 move /Player 0 0 18
f700 click /HUD/ActionButton
f800 move /Player 0 0 24
f900 move /Player 0 0 30
f950 move /Player 0 0 36
f1100 move /Player 0 0 42
f1150 move /Player 0 0 48
f1300 move /Player 0 0 54
f1350 move /Player 0 0 60
f1450 move /Player 0 0 66
f1550 move /Player 0 0 72
f1700 move /Player 0 0 80
f1720 move /Player 3 0 80
f1740 move /Player 0 0 80
f1760 click /HUD/ActionButton
)";

MissionRun runFor(int frames) {
    MissionRun run(kLevel, kScript, {"--frames", std::to_string(frames)});
    EXPECT_TRUE(run.ok()) << run.problems();
    return run;
}

int objectivesDone(const MissionRun& run) {
    return run.field("/Level03/LevelManager", "LevelManager", "ObjectiveCompleted").get<int>();
}

TEST_P(MissionRoundsTest, PlaysThroughToTheWorkoutAndTheLastCheckpointStays) {
    const MissionRun run = runFor(1700);
    EXPECT_FALSE(run.active("/PopCanvas/LevelUpPopup")) << "the workout is still to come";
    EXPECT_FALSE(run.active("/PopCanvas/LevelFailPopup"));
    EXPECT_EQ(objectivesDone(run), 4);
    EXPECT_THAT(run.sounds(), ElementsAre("Click", "TaskSound", "TaskSound", "TaskSound", "TaskSound"));
    for (const char* gone : {"Arrive", "Welcome", "Feed", "Brush", "Vet", "Show", "Gate", "Cheer", "Line",
                             "Dusk", "Rest", "Home"})
        EXPECT_FALSE(run.exists(kRounds + gone)) << gone;
    EXPECT_TRUE(run.active(kRounds + "Workout"));
    EXPECT_FALSE(run.active("/FoalWorkout"));

    const MissionRun again = runFor(1800);
    EXPECT_TRUE(again.active(kRounds + "Workout")) << "the last checkpoint stays";
    EXPECT_TRUE(again.active("/FoalWorkout")) << "its action opens the workout";
    EXPECT_EQ(again.count("In Trigger Enter with right playerPlayer"), 15)
        << "thirteen checkpoints, Feed and Workout twice";
}

TEST_P(MissionRoundsTest, TheChainAdvancesCheckpointByCheckpoint) {
    struct Cut {
        int frames;
        const char* first; // the active checkpoint
        const char* next;  // the one after it, still inactive
        const char* gone;  // the one before it
    };
    const Cut cuts[] = {
        {400, "Arrive", "Welcome", nullptr},
        {401, "Welcome", "Feed", "Arrive"}, // gone at the end of the frame that met it
        {600, "Welcome", "Feed", "Arrive"}, // the dialogue's last frame still has it
        {601, "Feed", "Brush", "Welcome"},
        {775, "Feed", "Brush", "Welcome"},
        {776, "Brush", "Vet", "Feed"},
    };
    for (const Cut& c : cuts) {
        SCOPED_TRACE(c.frames);
        const MissionRun run = runFor(c.frames);
        EXPECT_TRUE(run.active(kRounds + c.first));
        ASSERT_TRUE(run.exists(kRounds + c.next));
        EXPECT_FALSE(run.active(kRounds + c.next));
        if (c.gone) {
            EXPECT_FALSE(run.exists(kRounds + c.gone));
        }
    }
}

TEST_P(MissionRoundsTest, TheActionButtonIsOfferedWithdrawnAndPressedOnceForTwoRuns) {
    struct Cut {
        int frames;
        bool button;
        bool controls;
    };
    for (const Cut c : {Cut{650, false, true}, Cut{651, true, false}, Cut{671, false, true},
                        Cut{691, true, false}, Cut{701, false, false}}) {
        SCOPED_TRACE(c.frames);
        const MissionRun run = runFor(c.frames);
        EXPECT_EQ(run.active("/HUD/ActionButton"), c.button);
        EXPECT_EQ(run.active("/HUD/PauseButton"), c.controls);
        EXPECT_EQ(run.field("/PlayerControls", "Canvas", "enabled").get<bool>(), c.controls);
        EXPECT_EQ(run.count("controls"), c.frames > 670 ? 1 : 0);
    }
    const MissionRun run = runFor(800);
    EXPECT_EQ(run.count("Player"), 2) << "two subscriptions, one press: the action ran twice";
    const Json calls = run.field("/Player", "AnimationController", "calls");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), Json("play Wave 5")), 2);
    EXPECT_EQ(objectivesDone(run), 1) << "the second report is not the current objective";
    EXPECT_TRUE(run.active("/HUD/PauseButton")) << "the report gives the controls back";
}

TEST_P(MissionRoundsTest, PickOrPlaceSwapsAfterTheActionDelayAndReportsAfterTheCompletionDelay) {
    const MissionRun before = runFor(725);
    EXPECT_TRUE(before.active("/Level03/Yard/HayOnCart"));
    EXPECT_FALSE(before.active("/Level03/Yard/HayInManger"));
    EXPECT_FALSE(before.exists("/HayDust"));
    EXPECT_FALSE(before.exists(kRounds + "Feed/Beacon")) << "the first child goes when the action starts";

    const MissionRun swapped = runFor(726);
    EXPECT_FALSE(swapped.active("/Level03/Yard/HayOnCart"));
    EXPECT_TRUE(swapped.active("/Level03/Yard/HayInManger"));
    ASSERT_TRUE(swapped.exists("/HayDust"));
    EXPECT_THAT(swapped.position("/HayDust"), ElementsAre(-1.5f, 0.8f, 18.5f)) << "at the after object";
    EXPECT_THAT(swapped.rotation("/HayDust"), ElementsAre(0, 30, 0)) << "turned as the before object";
    EXPECT_EQ(objectivesDone(swapped), 0);

    const MissionRun lastFrame = runFor(775);
    EXPECT_EQ(objectivesDone(lastFrame), 0);
    EXPECT_TRUE(lastFrame.exists("/HayDust")) << "the effect lasts its 1 second";

    const MissionRun reported = runFor(776);
    EXPECT_EQ(objectivesDone(reported), 1);
    EXPECT_FALSE(reported.exists("/HayDust"));
}

TEST_P(MissionRoundsTest, OnlyAnimationMovesThePlayerOntoTheCheckpoint) {
    const MissionRun run = runFor(801);
    EXPECT_THAT(run.position("/Player"), ElementsAre(0.5f, 0, 24)) << "without PostionToCheckpoint";
    EXPECT_THAT(run.rotation("/Player"), ElementsAre(0, 90, 0));
    const Json calls = run.field("/Player", "AnimationController", "calls");
    EXPECT_EQ(calls.back(), "crossfade Walk 0.1 5");
    EXPECT_EQ(objectivesDone(run), 1);
    EXPECT_EQ(objectivesDone(runFor(851)), 2) << "reported a second later";
}

TEST_P(MissionRoundsTest, TheCallTasksNamedCallReportsInTheFrameOfTheAdvance) {
    const MissionRun before = runFor(900);
    EXPECT_TRUE(before.active(kRounds + "Vet"));
    EXPECT_EQ(objectivesDone(before), 2);
    const MissionRun after = runFor(901);
    EXPECT_FALSE(after.exists(kRounds + "Vet"));
    EXPECT_TRUE(after.active(kRounds + "Show"));
    EXPECT_FALSE(after.active(kRounds + "Gate")) << "the named TaskOK's own advance found Vet still first";
    EXPECT_EQ(objectivesDone(after), 3) << "the named call ran before the removal";
}

TEST_P(MissionRoundsTest, TheDialogueHoldsTheCountdownAndThenRestartsIt) {
    const MissionRun during = runFor(451);
    EXPECT_FALSE(during.field("/Level03/LevelManager", "LevelManager", "UseTimer").get<bool>());
    EXPECT_TRUE(during.active("/Level03/Talk/Welcome"));
    EXPECT_FALSE(during.active(kRounds + "Welcome/Beacon"));
    EXPECT_FALSE(during.active("/HUD/PauseButton"));
    const float timerDuring =
        during.field("/Level03/LevelManager", "LevelManager", "ObjectiveTimer").get<float>();

    const MissionRun later = runFor(580);
    EXPECT_EQ(later.field("/Level03/LevelManager", "LevelManager", "ObjectiveTimer").get<float>(),
              timerDuring)
        << "the countdown stands still";

    const MissionRun after = runFor(601);
    EXPECT_TRUE(after.field("/Level03/LevelManager", "LevelManager", "UseTimer").get<bool>());
    EXPECT_FALSE(after.exists("/Level03/Talk/Welcome")) << "the dialogue object is destroyed";
    EXPECT_TRUE(after.active("/HUD/PauseButton"));
}

TEST_P(MissionRoundsTest, TheKindsThatTakeTimeAdvanceWhenTheirTimeIsUp) {
    struct Cut {
        int frames;
        const char* checkpoint;
        bool present;
    };
    const Cut cuts[] = {{1050, "Show", true},   {1051, "Show", false}, {1250, "Cheer", true},
                        {1251, "Cheer", false}, {1310, "Line", true},  {1311, "Line", false},
                        {1400, "Dusk", true},   {1401, "Dusk", false}, {1525, "Rest", true},
                        {1526, "Rest", false}};
    for (const Cut& c : cuts) {
        SCOPED_TRACE(std::to_string(c.frames) + " " + c.checkpoint);
        EXPECT_EQ(runFor(c.frames).exists(kRounds + c.checkpoint), c.present);
    }
    const MissionRun run = runFor(1311);
    EXPECT_THAT(run.position("/Player"), ElementsAre(0.5f, 0, 54)) << "placed on x and z, its height kept";
    EXPECT_THAT(run.rotation("/Player"), ElementsAre(0, 180, 0));
    EXPECT_TRUE(run.active("/Level03/Yard/GateClosed"));
    EXPECT_FALSE(run.active("/Level03/Yard/GateOpen"));
    const Json calls = run.field("/Player", "AnimationController", "calls");
    EXPECT_THAT(std::vector<Json>(calls.end() - 3, calls.end()),
                ElementsAre("bool happy true", "crossfade Wave 0.1 1", "bool happy true"));
}

PADDOCK_FRAME_RATE_TABLE(MissionRoundsTest);

} // namespace
} // namespace paddock::test
