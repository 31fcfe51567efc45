// The level runner on the real level scene: start, description timing, objective reports, countdown,
// failure bookkeeping and the start states.
#include "level/LevelManager.h"
#include "level/GameManager.h"
#include "level/HUD_PopupManager.h"
#include "level/LevelSceneCopy.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Minimap.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace paddock::test {
namespace {

// At 60 frames a second the description panel opens in frame 61 and the start button shows in frame 421.
constexpr int kDescriptionFrame = 61;
// The numbers count from 0, so frames(61) runs frames 0 to 60 and leaves the panel shut; one more
// frame opens it. The two lie 360 frames apart, which is the 6 seconds the panel stays up.
constexpr int kStartButtonFrame = 421;

int count(const std::vector<std::string>& list, const std::string& item) {
    return static_cast<int>(std::count(list.begin(), list.end(), item));
}

// Owns the running scene. The accessors look their target up on each call and hand out references
// into that scene, so a reference taken from one is good only while h lives.
struct Level {
    std::unique_ptr<SceneHarness> h;
    LevelManager& lm() { return h->component<LevelManager>("/Level01/LevelManager"); }
    GameManager& gm() { return h->component<GameManager>("/Managers/GameManager"); }
    // This is the engine's own list, not a snapshot, and it grows as the test goes on. To compare
    // before and after, keep a copy of its size.
    const std::vector<std::string>& sounds() { return h->engine().audio().played(); }
    const std::vector<std::string>& log() { return h->engine().log().lines(); }
    // Meant for a scene that has run few or no frames, since it runs a fixed number of frames and
    // does not wait for the button. The ASSERT leaves only this function: if the click fails, the
    // calling test still carries on.
    void pressStart() {
        // 422 frames are frames 0 to 421, and the last of them shows the button.
        h->frames(kStartButtonFrame + 1);
        ASSERT_TRUE(h->component<Button>("/PopCanvas/StartOK").click());
    }
};

Level level1(LevelSceneCopy& copy) {
    return Level{copy.start(1)};
}

TEST(LevelManagerCountdown, ClockTexts) {
    // Each text starts with a space. The seconds are padded to two digits, while the minutes get a
    // 0 in front even when they have two digits already: 10 minutes read 010.
    const struct {
        int minutes, seconds;
        const char* shown;
    } cases[] = {{1, 35, " 01 : 35"}, {1, 5, " 01 : 05"},  {0, 9, " 00 : 09"},   {0, 0, " 00 : 00"},
                 {2, 0, " 02 : 00"},  {9, 59, " 09 : 59"}, {10, 0, " 010 : 00"}, {59, 10, " 059 : 10"}};
    for (const auto& c : cases)
        EXPECT_EQ(LevelManager::countdownText(c.minutes, c.seconds), c.shown)
            << c.minutes << ":" << c.seconds;
}

TEST(LevelManagerStart, ReadsLevelAndFillsObjectiveList) {
    LevelSceneCopy copy;
    // The fixture's own time is 100 seconds, so 120 shows that the value is read from the
    // objective. It also makes exactly 2 minutes and 0 seconds for the clock text below.
    copy.objectiveManager(1)["objectives"][0]["ObjectiveTime"] = 120;
    Level l = level1(copy);
    l.h->frames(1);
    LevelManager& lm = l.lm();
    EXPECT_EQ(lm.LevelName, "main_scene");
    EXPECT_EQ(lm.LevelNumber, 1);
    EXPECT_EQ(LevelManager::Instance.get(), &lm);
    EXPECT_EQ(l.gm().levelManager.get(), &lm);
    EXPECT_EQ(lm.ObjectiveCount, 3);
    // CurrentObjectiveCount counts from 1 and runs one ahead of ObjectiveCompleted while the level
    // is being played. The dropdown's value below counts from 0.
    EXPECT_EQ(lm.CurrentObjectiveCount, 1);
    EXPECT_EQ(lm.ObjectiveCompleted, 0);
    EXPECT_EQ(lm.ObjectiveName, "FindWater");
    EXPECT_FLOAT_EQ(lm.ObjectiveTimer, 120);
    const auto& list = l.h->component<Dropdown>("/HUD/ObjectiveList");
    EXPECT_EQ(list.options,
              (std::vector<std::string>{"Find the water trough", "Eat some hay", "Go back to the stable"}));
    EXPECT_EQ(list.value, 0);
    EXPECT_EQ(lm.des, list.options);
    EXPECT_EQ(lm.AllDescriptions, list.options);
    // Before the countdown runs the clock shows the time without leading zeros.
    EXPECT_EQ(l.h->component<Text>("/HUD/Clock/TimeText").text, "2 : 0");
    // The time is loaded but does not run yet; the start button sets it going.
    EXPECT_FALSE(lm.UseTimer);
}

TEST(LevelManagerStart, DescriptionPanelThenStartButton) {
    LevelSceneCopy copy;
    Level l = level1(copy);
    auto& ld = l.h->object("/PopCanvas/LD");
    auto& text = l.h->object("/PopCanvas/LD/LevelDescptionT");
    auto& startOK = l.h->object("/PopCanvas/StartOK");
    auto& popCanvas = l.h->component<Canvas>("/PopCanvas");

    // Checks the last frame before the change and then the change itself, so a panel that opens
    // one frame early or late fails the test.
    l.h->frames(kDescriptionFrame);
    EXPECT_FALSE(ld.activeSelf());
    l.h->frames(1);
    EXPECT_TRUE(ld.activeSelf());
    EXPECT_TRUE(text.activeSelf());
    EXPECT_TRUE(popCanvas.enabled());
    EXPECT_FALSE(startOK.activeSelf());

    // 62 frames have run, and 421 - 61 - 1 = 359 more make 421, so frame 420 is the last one done
    // and the button is due in the next.
    l.h->frames(kStartButtonFrame - kDescriptionFrame - 1);
    EXPECT_FALSE(startOK.activeSelf());
    l.h->frames(1);
    EXPECT_TRUE(startOK.activeSelf());
    // The button, the panel and its text change over in the same frame.
    EXPECT_FALSE(ld.activeSelf());
    EXPECT_FALSE(text.activeSelf());
    EXPECT_EQ(l.lm().currentText, l.lm().LevelDescription); // all typed while shown
}

TEST(LevelManagerStart, TheLongestDescriptionThatFitsIsTypedOutTheReadingTimeBeforeThePanelHides) {
    // Counted in characters, not bytes: an umlaut is one character typed in one step.
    constexpr int kReadingFrames = LevelManager::kReadingMs * 60 / 1000;
    // The two lengths lie on either side of the limit: the first must be complete at the moment
    // checked, the second must not.
    for (const int characters : {LevelManager::kDescriptionFits, LevelManager::kDescriptionFits + 1}) {
        SCOPED_TRACE(characters);
        LevelSceneCopy copy;
        // The umlaut takes two bytes, so the string is one byte longer than its character count. A
        // limit measured in bytes would turn down the longest text that fits.
        const std::string text = "\xc3\xb6" + std::string(static_cast<std::size_t>(characters - 1), 'a');
        ASSERT_EQ(LevelManager::characterCount(text), characters);
        copy.levelManager(1)["LevelDescription"] = text;
        Level l = level1(copy);
        // With a limit of 50 characters and a reading time of 120 frames this runs frames 0 to
        // 301. Typing starts in frame 151 and adds a character every 3 frames, so the 50th comes
        // in frame 151 + 150 = 301 and a 51st only in frame 304.
        l.h->frames(kStartButtonFrame - kReadingFrames + 1); // up to the reading time before the panel hides
        ASSERT_TRUE(l.h->object("/PopCanvas/LD").activeSelf());
        // Compares two truth values, so the text that is one character too long has to be
        // unfinished here; being merely typed out late is what the limit is about.
        EXPECT_EQ(l.lm().currentText == text, characters <= LevelManager::kDescriptionFits);
    }
}

TEST(LevelManagerStart, TypewriterAddsOneCharacterEveryThreeFramesAndRunsOnHidden) {
    LevelSceneCopy copy;
    // Long enough that typing is still going on when the panel hides: 200 characters take 600
    // frames, and the panel is up for 360.
    const std::string longText(200, 'a');
    copy.levelManager(1)["LevelDescription"] = longText;
    Level l = level1(copy);
    // Typing starts 1.5 seconds after the panel opens, with the empty text.
    l.h->frames(kDescriptionFrame + 90 + 1);
    EXPECT_EQ(l.lm().currentText, "");
    // The last frame run was 151, which typed the empty text; frame 154 adds the first character.
    l.h->frames(3);
    EXPECT_EQ(l.lm().currentText, "a");
    // Thirty frames are ten more steps, which with the first character makes 11.
    l.h->frames(30);
    EXPECT_EQ(l.lm().currentText.size(), 11u);
    // The panel hides after some 90 characters; the rest is typed into the hidden text.
    l.h->frames(kStartButtonFrame + 1 - (kDescriptionFrame + 125));
    // 421 frames have run, the last being frame 420, just before the panel hides. (420 - 151) / 3
    // gives 89 whole steps, and the tolerance of 1 takes up frame times that add up slightly
    // differently.
    EXPECT_NEAR(static_cast<double>(l.lm().currentText.size()), 90, 1);
    // The 200th character is due in frame 151 + 600 = 751, and this runs on to frame 820.
    l.h->frames(400);
    EXPECT_EQ(l.lm().currentText, longText);
    EXPECT_EQ(l.h->component<Text>("/PopCanvas/LD/LevelDescptionT").text, longText);
}

TEST(LevelManagerObjectives, OnlyTheCurrentObjectiveCounts) {
    LevelSceneCopy copy;
    Level l = level1(copy);
    // Reports are made with the level under way and its clock running, as UseTimer further down
    // expects.
    l.pressStart();
    LevelManager& lm = l.lm();
    auto& list = l.h->component<Dropdown>("/HUD/ObjectiveList");

    // Two objectives that are not yet due, then a different case, no name at all and a trailing
    // space: the name has to match the current objective exactly.
    for (const char* ignored : {"EatHay", "GoHome", "findwater", "", "FindWater "})
        lm.TaskCompleted(ignored);
    EXPECT_EQ(lm.ObjectiveCompleted, 0);
    EXPECT_EQ(lm.ObjectiveName, "FindWater");
    EXPECT_EQ(count(l.sounds(), "TaskSound"), 0);

    lm.TaskCompleted("FindWater");
    EXPECT_EQ(lm.ObjectiveCompleted, 1);
    EXPECT_EQ(lm.CurrentObjectiveCount, 2);
    EXPECT_EQ(lm.ObjectiveName, "EatHay");
    EXPECT_FLOAT_EQ(lm.ObjectiveTimer, 90); // a fresh countdown from the next objective's own time
    // The dropdown counts from 0, so 1 selects the second objective, the one CurrentObjectiveCount
    // calls 2.
    EXPECT_EQ(list.value, 1);
    EXPECT_TRUE(lm.UseTimer);
    lm.TaskCompleted("FindWater"); // done already
    EXPECT_EQ(lm.ObjectiveCompleted, 1);

    lm.TaskCompleted("EatHay");
    // Two of three are done; the level must not end before the last report.
    EXPECT_FALSE(l.gm().levelEnded());
    lm.TaskCompleted("GoHome");
    EXPECT_EQ(lm.ObjectiveCompleted, 3);
    EXPECT_FALSE(lm.UseTimer);
    EXPECT_TRUE(l.h->object("/Level01/EventCamera").activeSelf());
    EXPECT_TRUE(l.gm().levelEnded());
    // The first two completions play TaskSound. The third ends the level and plays Win in its
    // place, which is why there are two and not three.
    EXPECT_EQ(count(l.sounds(), "TaskSound"), 2);
    EXPECT_EQ(l.sounds().back(), "Win");

    // The level is won: a repeated last report counts nothing past the list and plays nothing.
    const std::size_t soundsAtWin = l.sounds().size();
    lm.TaskCompleted("GoHome");
    EXPECT_EQ(lm.ObjectiveCompleted, 3);
    EXPECT_EQ(l.sounds().size(), soundsAtWin);
}

TEST(LevelManagerObjectives, SingleObjectiveLevelWinsWithoutTaskSound) {
    LevelSceneCopy copy;
    auto& objectives = copy.objectiveManager(1)["objectives"];
    // Keeps the first entry only, so the first objective is also the last.
    objectives.erase(objectives.begin() + 1, objectives.end());
    Level l = level1(copy);
    l.pressStart();
    l.lm().TaskCompleted("FindWater");
    EXPECT_TRUE(l.gm().levelEnded());
    // The last objective goes straight to the win, so with just one there is no step that would
    // play the task sound.
    EXPECT_EQ(count(l.sounds(), "TaskSound"), 0);
    EXPECT_EQ(count(l.sounds(), "Win"), 1);
}

TEST(LevelManagerObjectives, FailureRewindsToTheFailedObjective) {
    LevelSceneCopy copy;
    Level l = level1(copy);
    l.pressStart();
    LevelManager& lm = l.lm();
    // One objective is completed first, so that the failure hits the second and the count has
    // somewhere to go back to.
    lm.TaskCompleted("FindWater");
    ASSERT_EQ(lm.CurrentObjectiveCount, 2);

    l.h->component<Button>("/Level01/TaskButtons/Fail").click();
    EXPECT_FALSE(lm.UseTimer);
    // The count goes back from 2 to 1 and so equals ObjectiveCompleted, where during play it is
    // one higher. Code that reads the two after a failure has to expect them level.
    EXPECT_EQ(lm.CurrentObjectiveCount, 1);
    EXPECT_EQ(lm.CurrentObjectiveCount, lm.ObjectiveCompleted);
    EXPECT_TRUE(l.gm().levelEnded());
    EXPECT_EQ(l.sounds().back(), "Lose");
    // The level is lost: a later report of any objective changes nothing and wins nothing.
    lm.TaskCompleted("EatHay");
    lm.TaskCompleted("GoHome");
    EXPECT_EQ(lm.ObjectiveCompleted, 1);
    EXPECT_EQ(count(l.sounds(), "Win"), 0);
    // More than 3 seconds, which gives a win popup that opens with a delay the time to appear.
    l.h->frames(200);
    EXPECT_FALSE(l.h->object("/PopCanvas/LevelUpPopup").activeSelf());
}

TEST(LevelManagerCountdown, MissingTimeFailsInTheFirstCountedFrame) {
    LevelSceneCopy copy;
    // Removes the key altogether, so the level starts with no time for its first objective.
    copy.objectiveManager(1)["objectives"][0].erase("ObjectiveTime");
    Level l = level1(copy);
    l.h->frames(1);
    EXPECT_EQ(count(l.log(), "No Objective Found"), 1);
    l.pressStart();
    // The click comes between two frames, so nothing has been counted yet and the level is still
    // open.
    EXPECT_FALSE(l.gm().levelEnded());
    l.h->frames(1);
    EXPECT_TRUE(l.gm().levelEnded());
    // The clock stops at zero and shows no negative time. The text now has the countdown's padded
    // form, unlike the one shown before the start.
    EXPECT_EQ(l.h->component<Text>("/HUD/Clock/TimeText").text, " 00 : 00");
}

TEST(LevelManagerCountdown, NotTimeTrialHidesTheClockAndNeverCounts) {
    LevelSceneCopy copy;
    copy.levelManager(1)["isTimeTrial"] = false;
    Level l = level1(copy);
    l.pressStart();
    EXPECT_FALSE(l.h->object("/HUD/Clock").activeSelf());
    // Two seconds after the start; a running countdown would have gone from 100 to about 98.
    l.h->frames(120);
    EXPECT_FALSE(l.lm().UseTimer);
    // The objective's time is still read from the data, it is just not counted down.
    EXPECT_FLOAT_EQ(l.lm().ObjectiveTimer, 100);
}

TEST(LevelManagerPlayerState, RideStartMovesTheVehicleAndKeepsTheCurrentStateOnFoot) {
    LevelSceneCopy copy;
    auto& lm = copy.levelManager(1);
    lm["PlayerStartState"] = "onRide";
    lm["MovePlayerToTransform"] = true;
    // An object that level 1 already has serves as the destination, so the scene needs no extra
    // marker.
    lm["PlayerInitialPosition"] = {{"ref", "/Level01/EventCameraStart"}};
    Level l = level1(copy);
    l.h->frames(1);
    const auto& vehicle = l.h->object("/PlayerVehicle");
    const auto& marker = l.h->object("/Level01/EventCameraStart");
    EXPECT_FLOAT_EQ(vehicle.position().x, marker.position().x);
    EXPECT_FLOAT_EQ(vehicle.position().y, marker.position().y);
    // The start state decides what is moved, but the current state stays on foot until
    // SetPlayerState changes it.
    EXPECT_EQ(l.lm().PlayerCurrentState, PlayerState::onFoot);
    // On a ride start the minimap is left as the scene has it.
    EXPECT_FALSE(l.h->component<Minimap>("/HUD/Minimap").follow);

    // States are passed as plain numbers, and 1 stands for onRide.
    l.lm().SetPlayerState(1);
    EXPECT_EQ(l.lm().getPlayerState(), PlayerState::onRide);
    l.lm().SetPlayerState(7); // not a state: ignored
    EXPECT_EQ(l.lm().getPlayerState(), PlayerState::onRide);
}

TEST(LevelManagerStart, WorksWithOnlyTheRequiredReferences) {
    LevelSceneCopy copy;
    auto& lm = copy.levelManager(1);
    for (const char* optional : {"Player", "Playervehicle", "PlayerAnimator", "PlayerCamera", "EventCamera",
                                 "cutsceneManager", "dialogueManager", "AudioManager"})
        lm.erase(optional);
    lm["UseLevelStartCutscene"] = true; // with no cutscene camera at all
    lm["LevelStartCutSceneTime"] = 1;
    Level l = level1(copy);
    // Leaves 100 frames beyond the usual 421 for the cutscene's time. One second and the half
    // second that follows a cutscene in level 2 would put the button in frame 511, within the 521
    // run here.
    l.h->frames(kStartButtonFrame + 100);
    ASSERT_TRUE(l.h->component<Button>("/PopCanvas/StartOK").click());
    for (const char* name : {"FindWater", "EatHay", "GoHome"})
        l.lm().TaskCompleted(name);
    EXPECT_TRUE(l.gm().levelEnded());
    // Compares the whole list, so it also shows that without an AudioManager neither TaskSound nor
    // Win is played.
    EXPECT_EQ(l.sounds(), std::vector<std::string>{"Click"}); // the game manager's own start click
}

} // namespace
} // namespace paddock::test
