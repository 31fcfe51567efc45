// The eight checkpoint actions: what each moves, shows, hides, plays and reports, its waits, and the
// moment it advances the chain.
#include "mission/CheckPointSystem.h"
#include "mission/MissionScene.h"

#include "level/LevelManager.h"
#include "platform/animation/AnimationController.h"
#include "platform/components/ScreenFader.h"
#include "platform/ui/Button.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace paddock::test {
namespace {

// Positions are results of float arithmetic, so they count as equal within a ten-thousandth of a
// unit instead of exactly.
bool near(Vec3 a, Vec3 b) {
    return distance(a, b) < 1e-4f;
}
bool has(const std::vector<std::string>& calls, const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

// A two-checkpoint chain whose first checkpoint acts on its own; the player enters it by a call of
// enter(), and the tests count frames from there.
struct TwoLinks : MissionPlay {
    // Adds the chain to the scene but does not load it, so a test can still add objects, templates
    // and objectives before it calls load(). AutoAction is set on a copy of the fields, which
    // starts the action on entry without a button press. With lastLink the chain is A alone, and A
    // then stays in place after its report.
    explicit TwoLinks(const Json& fields, Json children = Json::array(), bool lastLink = false) {
        Json first = fields;
        first["AutoAction"] = true;
        std::vector<Json> links = {checkpoint("A", {0, 0, 0}, first, true, std::move(children))};
        if (!lastLink) links.push_back(checkpoint("B", {10, 0, 0}, {{"AutoAction", true}}));
        scene.add(chain("Chain", links));
    }
    // The frame whose physics step meets A.
    void enter(Vec3 at = {0, 0, 0}) {
        // Moves the player and runs one frame, so the trigger has already been handled on return.
        // Frame counts in the tests start after this frame: an action that is done within it
        // counts as 0. A position off the checkpoint's centre shows whether the action moves the
        // player.
        put("/Player", at);
        step();
    }
    // A link is destroyed when the chain moves past it, so A's absence is the sign. For a last
    // link this stays false even after its objective is reported.
    bool advanced() const { return find("/Chain/A") == nullptr; }
};

// A second is 50 frames here, so the expected counts follow from the waits: 0.4 s is 20 frames,
// 0.6 s is 30 and 0.3 s is 15. Waits in one action add up: the animation's 1 s before and 1 s
// after make 100. Moving and turning the player take 5 frames each and run one after the other, so
// both together take 10.
TEST(CheckPointActionsTest, EachKindAdvancesAfterItsDuration) {
    struct Case {
        const char* what;
        Json fields;
        int frames; // from the trigger frame to the frame whose end removes A
        bool hidesControls;
    };
    const Case cases[] = {
        {"Simple", {{"checkPointType", "Simple"}}, 0, false},
        {"Simple with position", {{"checkPointType", "Simple"}, {"PostionToCheckpoint", true}}, 5, false},
        {"Simple with rotation", {{"checkPointType", "Simple"}, {"RotationToCheckpoint", true}}, 5, false},
        {"Simple with both",
         {{"checkPointType", "Simple"}, {"PostionToCheckpoint", true}, {"RotationToCheckpoint", true}},
         10,
         false},
        {"ObjectiveTask None", {{"checkPointType", "ObjectiveTask"}, {"ObjectiveName", "o1"}}, 0, false},
        {"ObjectiveTask PickORPlace",
         {{"checkPointType", "ObjectiveTask"},
          {"objectiveTaskType", "PickORPlace"},
          {"ObjectiveName", "o1"},
          {"ObjectiveCompletionDelay", 0.4}},
         20,
         false},
        {"ObjectiveTask OnlyAnimation",
         {{"checkPointType", "ObjectiveTask"},
          {"objectiveTaskType", "OnlyAnimation"},
          {"ObjectiveName", "o1"},
          {"ObjectiveCompletionDelay", 0.6}},
         30,
         false},
        {"ObjectiveTask CallAFunction",
         {{"checkPointType", "ObjectiveTask"},
          {"objectiveTaskType", "CallAFunction"},
          {"funcionname", "none"}},
         0,
         false},
        {"Cutscene", {{"checkPointType", "Cutscene"}, {"waitTime", 1}}, 50, true},
        {"Dialogue", {{"checkPointType", "Dialogue"}, {"dialoguetime", 2}}, 100, true},
        {"SetActive", {{"checkPointType", "SetActive"}}, 0, false},
        {"animation",
         {{"checkPointType", "animation"}, {"timebeforeanim", 1}, {"timeafteranim", 1}},
         100,
         true},
        {"fader", {{"checkPointType", "fader"}}, 50, false},
        {"waiting", {{"checkPointType", "waiting"}, {"waittimeval", 0.3}}, 15, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TwoLinks f(c.fields);
        f.scene.objectives({"o1", "o2"});
        f.load();
        f.startLevel();
        f.enter();
        EXPECT_EQ(f.controlsShown(), !c.hidesControls || c.frames == 0) << "during the action";
        // until() returns the number of frames it had to run, which is 0 when the condition
        // already holds. Comparing for equality therefore catches an advance that comes too early
        // as well as one that comes too late.
        EXPECT_EQ(f.until([&] { return f.advanced(); }), c.frames);
        EXPECT_TRUE(f.find("/Chain/B")->activeSelf());
        EXPECT_TRUE(f.controlsShown()) << "after the action";
    }
}

// These checkpoints lack AutoAction, so entering one only shows the button and hides the controls.
// None of the four kinds hides the controls itself, so a restore tied to the kind's own hiding
// would leave the player without them after the click.
TEST(CheckPointActionsTest, KindsWithoutARestoreStillGiveBackControlsTheButtonTookAway) {
    const Json kinds[] = {
        {{"checkPointType", "Simple"}},
        {{"checkPointType", "fader"}},
        {{"checkPointType", "waiting"}, {"waittimeval", 0.2}},
        {{"checkPointType", "ObjectiveTask"},
         {"objectiveTaskType", "CallAFunction"},
         {"funcionname", "none"}},
    };
    for (const Json& kind : kinds) {
        SCOPED_TRACE(kind.dump());
        MissionPlay f;
        f.scene.add(chain("Chain", {checkpoint("A", {0, 0, 0}, kind), checkpoint("B", {10, 0, 0}, {})}));
        f.load();
        f.startLevel();
        f.put("/Player", {0, 0, 0});
        f.step();
        ASSERT_FALSE(f.controlsShown()) << "armed: the button is up and the controls are hidden";
        // The action starts with this click and not on entry. Its length differs by kind, so the
        // test waits for A's removal before it looks at the controls.
        f.h->component<Button>("/HUD/Action").click();
        f.until([&] { return f.find("/Chain/A") == nullptr; });
        EXPECT_TRUE(f.controlsShown());
    }
}

// BeforeActionObject is the one left unset. That must cost only the effect: the other object still
// switches and the objective is still reported.
TEST(CheckPointActionsTest, AnEffectWithoutBothSwapObjectsIsLeftOut) {
    Json fields = {{"checkPointType", "ObjectiveTask"},
                   {"objectiveTaskType", "PickORPlace"},
                   {"ObjectiveName", "o1"},
                   {"ObjectiveCompletionDelay", 1.0},
                   {"AfterActionObject", {{"ref", "/Stack"}}},
                   {"ActionParticle", {{"ref", "sparkle"}}}};
    TwoLinks f(fields);
    f.scene.objectives({"o1", "o2"});
    f.scene.add({{"name", "Stack"}, {"active", false}});
    f.scene.templates().push_back({{"id", "sparkle"},
                                   {"name", "Sparkle"},
                                   {"components", {{{"type", "ParticleSystem"}, {"duration", 0.3}}}}});
    f.load();
    f.enter();
    // Five frames are enough for the swap, as no ActionDelay is set, and still too few for an
    // effect of 0.3 s (15 frames) to have ended. A later look could not tell an effect that never
    // came from one already removed. The 50 frames after this go past the report at 1 s.
    f.step(5);
    EXPECT_TRUE(f.h->object("/Stack").activeSelf()) << "the swap object that is set still switches";
    EXPECT_EQ(f.find("/Sparkle"), nullptr);
    f.step(50);
    EXPECT_EQ(f.runner().ObjectiveCompleted, 1);
}

TEST(CheckPointActionsTest, SimpleKeepsThePlayersHeightAndTakesTheCheckpointsTurn) {
    // The checkpoint stands 0.8 above the player, so a move that also took y would show in the
    // position check. PickORPlace with the same flag does take y.
    Json a = checkpoint("A", {0.5f, 0.8f, 0.3f},
                        {{"AutoAction", true}, {"PostionToCheckpoint", true}, {"RotationToCheckpoint", true}},
                        true);
    a["rotation"] = {0, 45, 0};
    MissionPlay f;
    f.scene.add(chain("Chain", {a, checkpoint("B", {10, 0, 0}, {})}));
    f.load();
    f.put("/Player", {0, 0, 0});
    f.step();
    EXPECT_TRUE(near(f.h->object("/Player").position(), {0.5f, 0, 0.3f})) << "x and z only";
    EXPECT_EQ(f.count("rotation"), 1);
    f.step(5);
    EXPECT_NEAR(f.h->object("/Player").eulerAngles().y, 45.0f, 1e-3f);
}

// The report's delay and the swap's both count from the trigger, so either can come first. With
// both flags the swap waits for the move and the turn before its ActionDelay, while the report
// does not. The report removes A unless it is the last link, and a swap still waiting on A is lost
// with it, hence -1.
TEST(CheckPointActionsTest, PickOrPlaceSwapsAfterItsAnimationUnlessTheReportComesFirst) {
    struct Case {
        const char* what;
        bool flags;            // PostionToCheckpoint and RotationToCheckpoint
        float completionDelay; // ObjectiveCompletionDelay
        bool lastLink;
        int reportFrame; // frames after the trigger frame
        int swapFrame;   // -1: never
    };
    // Row 1 reports at 1.0 s (frame 50) and swaps after the ActionDelay of 0.5 s (frame 25). In
    // row 3 the three waits make 1.2 s, which is 60 frames. Rounding each wait up to whole frames
    // would give 18 + 18 + 25 = 61, so the fractions must carry over from one wait to the next.
    const Case cases[] = {
        {"neither flag", false, 1.0f, false, 50, 25},
        {"both flags, the report first", true, 0.5f, false, 25, -1},
        {"both flags, last checkpoint", true, 0.5f, true, 25, 60}, // 0.35 + 0.35 + 0.5 s, not rounded up
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Json fields = {{"checkPointType", "ObjectiveTask"},
                       {"objectiveTaskType", "PickORPlace"},
                       {"ObjectiveName", "o1"},
                       {"ObjectiveCompletionDelay", c.completionDelay},
                       {"ActionDelay", 0.5},
                       {"ActionAnimationName", "Pick"},
                       {"PostionToCheckpoint", c.flags},
                       {"RotationToCheckpoint", c.flags},
                       {"BeforeActionObject", {{"ref", "/Bale"}}},
                       {"AfterActionObject", {{"ref", "/Stack"}}},
                       {"ActionParticle", {{"ref", "sparkle"}}}};
        TwoLinks f(fields, Json::array({{{"name", "Marker"}}}), c.lastLink);
        f.scene.objectives({"o1", "o2"});
        f.scene.add({{"name", "Bale"}, {"position", {3, 0, 3}}, {"rotation", {0, 30, 0}}});
        f.scene.add({{"name", "Stack"}, {"active", false}, {"position", {4, 1, 4}}});
        f.scene.templates().push_back({{"id", "sparkle"},
                                       {"name", "Sparkle"},
                                       {"components", {{{"type", "ParticleSystem"}, {"duration", 0.3}}}}});
        f.load();
        f.enter({0.2f, 0.5f, 0});
        EXPECT_EQ(f.find("/Chain/A/Marker"), nullptr) << "the first child goes at once";
        EXPECT_TRUE(has(f.log(), "Player")) << "the triggering object's name";
        // Compares two truths, so it also demands that the call is absent when the flags are set:
        // the player is then still being placed and the animation has to wait.
        EXPECT_EQ(has(f.playerAnimator().calls(), "play Pick 5"), !c.flags) << "the animation starts at once";
        if (c.flags) {
            EXPECT_TRUE(near(f.h->object("/Player").position(), {0, 0, 0})) << "x, y and z";
        }

        int frame = 0;
        int reported = -1, swapped = -1, effectGone = -1;
        bool effectSeen = false;
        // The state is read before each step, so frame 0 is the state right after the trigger
        // frame. The end at 80 leaves room for the latest event expected, the effect's removal at
        // 60 + 15 = 75.
        for (; frame <= 80; ++frame) {
            if (reported < 0 && f.runner().ObjectiveCompleted == 1) reported = frame;
            if (swapped < 0 && f.h->object("/Stack").activeSelf()) {
                swapped = frame;
                EXPECT_FALSE(f.h->object("/Bale").activeSelf());
                SceneObject* effect = f.find("/Sparkle");
                ASSERT_TRUE(effect) << "spawned at the swap";
                // The effect takes its position from the object that appears and its rotation from
                // the one that disappears. Bale and Stack are placed and turned differently so
                // that a mix-up of the two would show.
                EXPECT_TRUE(near(effect->position(), {4, 1, 4}));
                EXPECT_NEAR(effect->eulerAngles().y, 30.0f, 1e-3f);
                effectSeen = true;
            }
            // Without effectSeen the frames before the swap, when there is no effect yet, would
            // count as its removal. The 0.3 s duration makes the 15 frames expected below.
            if (effectSeen && effectGone < 0 && !f.find("/Sparkle")) effectGone = frame;
            f.step();
        }
        EXPECT_EQ(reported, c.reportFrame);
        EXPECT_EQ(swapped, c.swapFrame);
        if (c.swapFrame >= 0) {
            EXPECT_EQ(effectGone - swapped, 15) << "removed after the effect's duration";
        } else {
            EXPECT_TRUE(f.h->object("/Bale").activeSelf());
        }
        EXPECT_EQ(f.advanced(), !c.lastLink);
    }
}

// For a vehicle this task does nothing but drop the checkpoint's first child: no animation and no
// report. Without a report the chain does not advance, so A can be entered again and loses its
// second child on the second visit.
TEST(CheckPointActionsTest, PickOrPlaceFromTheVehicleOnlyLosesAChild) {
    Json fields = {{"trigger", "Vehicle"},
                   {"checkPointType", "ObjectiveTask"},
                   {"objectiveTaskType", "PickORPlace"},
                   {"ObjectiveName", "o1"},
                   {"ActionAnimationName", "Pick"}};
    TwoLinks f(fields, Json::array({{{"name", "One"}}, {{"name", "Two"}}}));
    f.scene.objectives({"o1"});
    f.load();
    for (int entry = 0; entry < 2; ++entry) {
        f.put("/Car", {0, 0, 0});
        f.step(60);
        // The car has to leave, with a frame run while it is away, or the next round would not
        // count as a new entry.
        f.put("/Car", {40, 0, -20});
        f.step();
    }
    EXPECT_TRUE(f.find("/Chain/A")) << "the chain stands here";
    EXPECT_EQ(f.find("/Chain/A")->childCount(), 0u) << "one child per trigger";
    EXPECT_EQ(f.runner().ObjectiveCompleted, 0);
    EXPECT_TRUE(f.playerAnimator().calls().empty());
}

// PostionToCheckpoint is false and the player starts off-centre on all three axes, so ending at
// the origin shows that this task ignores the flag and takes the height too. The animation is a
// cross-fade here, where PickORPlace uses a plain play.
TEST(CheckPointActionsTest, OnlyAnimationAlwaysMovesThePlayerOntoTheCheckpoint) {
    Json fields = {{"checkPointType", "ObjectiveTask"},
                   {"objectiveTaskType", "OnlyAnimation"},
                   {"ObjectiveName", "o1"},
                   {"ObjectiveCompletionDelay", 0.5},
                   {"ActionAnimationName", "Dance"},
                   {"PostionToCheckpoint", false}};
    TwoLinks f(fields);
    f.scene.objectives({"o1", "o2"});
    f.load();
    f.enter({0.3f, 0.6f, -0.4f});
    EXPECT_TRUE(near(f.h->object("/Player").position(), {0, 0, 0}));
    EXPECT_EQ(f.playerAnimator().calls().back(), "crossfade Dance 0.1 5");
    EXPECT_EQ(f.until([&] { return f.runner().ObjectiveCompleted == 1; }), 25);
}

// OnSetActiveObjects shows the marker and then advances the chain itself, a second time in one
// frame. As A is not yet removed, that advance starts from A again and merely activates B once
// more. If the removal came first, B would be the first link and C would be switched on too early.
// An unknown name calls nothing, but the chain still moves on.
TEST(CheckPointActionsTest, TheCallTasksNamedCallRunsAfterTheAdvanceAndBeforeTheRemoval) {
    struct Case {
        const char* call;
        int objectivesDone;
        bool markerShown;
    };
    for (const Case c :
         {Case{"TaskOK", 1, false}, Case{"OnSetActiveObjects", 0, true}, Case{"nothing", 0, false}}) {
        SCOPED_TRACE(c.call);
        Json fields = {{"checkPointType", "ObjectiveTask"},
                       {"objectiveTaskType", "CallAFunction"},
                       {"funcionname", c.call},
                       {"ObjectiveName", "o1"},
                       {"Objects", {{{"gameObject", {{"ref", "/Marker"}}}, {"state", true}}}}};
        MissionPlay f;
        // TwoLinks is not used because a third link is needed: C is what would show a double
        // advance.
        Json first = fields;
        first["AutoAction"] = true;
        f.scene.add(chain("Chain", {checkpoint("A", {0, 0, 0}, first), checkpoint("B", {10, 0, 0}, {}),
                                    checkpoint("C", {20, 0, 0}, {})}));
        f.scene.add({{"name", "Marker"}, {"active", false}});
        f.scene.objectives({"o1", "o2"});
        f.load();
        f.put("/Player", {0, 0, 0});
        f.step(); // the advance, the named call and the removal, all in this frame
        EXPECT_EQ(f.find("/Chain/A"), nullptr);
        EXPECT_EQ(f.runner().ObjectiveCompleted, c.objectivesDone);
        EXPECT_EQ(f.h->object("/Marker").activeSelf(), c.markerShown);
        EXPECT_TRUE(f.find("/Chain/B")->activeSelf());
        EXPECT_FALSE(f.find("/Chain/C")->activeSelf()) << "the named call's own advance found A still first";
    }
}

TEST(CheckPointActionsTest, ACutsceneShowsItsObjectForItsTime) {
    TwoLinks f(
        Json{{"checkPointType", "Cutscene"}, {"waitTime", 2}, {"inGameCutScene", {{"ref", "/Scene"}}}});
    f.scene.add({{"name", "Scene"}, {"active", false}});
    f.load();
    f.startLevel();
    f.enter();
    EXPECT_TRUE(f.h->object("/Scene").activeSelf());
    EXPECT_FALSE(f.controlsShown());
    // The wait of 2 s is 100 frames from the trigger. The object's hiding, the controls' return
    // and A's removal all belong to the same frame, as no step runs between these checks.
    EXPECT_EQ(f.until([&] { return !f.h->object("/Scene").activeSelf(); }), 100);
    EXPECT_TRUE(f.controlsShown());
    EXPECT_TRUE(f.advanced());
}

// The timer stops for the dialogue in each of the four cases. It comes back only for a time trial
// with usetimer false, so that field set to true means the timer stays off afterwards.
TEST(CheckPointActionsTest, ADialogueStopsTheTimerAndStartsItAgainOnlyOnATimedLevel) {
    struct Case {
        bool timeTrial;
        bool usetimer;
        bool timerAfter;
    };
    for (const Case c : {Case{true, false, true}, Case{true, true, false}, Case{false, false, false},
                         Case{false, true, false}}) {
        SCOPED_TRACE(std::string("time trial ") + (c.timeTrial ? "yes" : "no") + ", usetimer " +
                     (c.usetimer ? "yes" : "no"));
        TwoLinks f(Json{{"checkPointType", "Dialogue"},
                        {"dialoguetime", 1},
                        {"usetimer", c.usetimer},
                        {"dialogueinput", {{"ref", "/Talk"}}}},
                   Json::array({{{"name", "Bubble"}}}));
        f.scene.objectives({"o1", "o2"}, c.timeTrial ? 100.0f : 0.0f);
        f.scene.levelManager({{"isTimeTrial", c.timeTrial}});
        f.scene.add({{"name", "Talk"}, {"active", false}});
        f.load();
        f.startLevel();
        EXPECT_EQ(f.runner().UseTimer, c.timeTrial);
        f.enter();
        EXPECT_FALSE(f.runner().UseTimer);
        EXPECT_TRUE(f.h->object("/Talk").activeSelf());
        EXPECT_FALSE(f.h->object("/Chain/A/Bubble").activeSelf());
        f.step(50);
        EXPECT_TRUE(f.advanced());
        EXPECT_EQ(f.runner().UseTimer, c.timerAfter);
        EXPECT_EQ(f.find("/Talk"), nullptr) << "the dialogue object is destroyed";
        // Three more seconds, so that a countdown wrongly started on an untimed level, whose time
        // is 0, gets the chance to fail the level. The time trial's 100 seconds are far from used
        // up by then.
        f.step(150);
        EXPECT_FALSE(f.h->object("/Popups/LevelFail").activeSelf()) << "no countdown ran out";
    }
}

// Gate is listed twice, first on and then off, with Fence between. Going through the list in order
// leaves Gate off; in reverse order it would end on. No frame runs after the trigger frame, so the
// switches and the advance must all happen in it.
TEST(CheckPointActionsTest, SetActiveSwitchesInListOrderThenAdvances) {
    TwoLinks f(Json{{"checkPointType", "SetActive"},
                    {"Objects",
                     {{{"gameObject", {{"ref", "/Gate"}}}, {"state", true}},
                      {{"gameObject", {{"ref", "/Fence"}}}, {"state", false}},
                      {{"gameObject", {{"ref", "/Gate"}}}, {"state", false}}}}});
    f.scene.add({{"name", "Gate"}, {"active", false}});
    f.scene.add({{"name", "Fence"}});
    f.load();
    f.enter();
    EXPECT_FALSE(f.h->object("/Gate").activeSelf()) << "the later entry wins";
    EXPECT_FALSE(f.h->object("/Fence").activeSelf());
    EXPECT_TRUE(f.advanced());
}

// The first call reaches the animator after 1 s (50 frames), and the chain advances 2 s later (100
// more). A named parameter is set before the cross-fade and again after it, both times to val and
// not back to its opposite. An empty name leaves out both settings, but not the cross-fade.
TEST(CheckPointActionsTest, AnAnimationSetsItsParameterAroundTheCrossFade) {
    for (const char* parameter : {"happy", ""}) {
        SCOPED_TRACE(parameter);
        TwoLinks f(Json{{"checkPointType", "animation"},
                        {"timebeforeanim", 1},
                        {"timeafteranim", 2},
                        {"animationname", "Dance"},
                        {"layerno", 3},
                        {"paraname", parameter},
                        {"val", true}});
        f.load();
        f.enter();
        EXPECT_TRUE(f.playerAnimator().calls().empty());
        EXPECT_EQ(f.until([&] { return !f.playerAnimator().calls().empty(); }), 50);
        EXPECT_EQ(f.until([&] { return f.advanced(); }), 100);
        std::vector<std::string> expected = {"crossfade Dance 0.1 3"};
        if (*parameter) expected = {"bool happy true", "crossfade Dance 0.1 3", "bool happy true"};
        EXPECT_EQ(f.playerAnimator().calls(), expected);
    }
}

TEST(CheckPointActionsTest, AFaderCoversForASecondThenUncoversAndAdvances) {
    TwoLinks f(Json{{"checkPointType", "fader"}});
    f.load();
    // Fades from the level's start would otherwise still change alpha, and the checks below could
    // not tell them from the checkpoint's own cover.
    f.step(150); // the uncoverings of the level start are over
    const ScreenFader& fader = f.h->component<ScreenFader>("/Fader");
    ASSERT_FALSE(fader.fading());
    f.enter();
    EXPECT_TRUE(fader.fading());
    f.step(30);
    EXPECT_GT(fader.alpha, 0.4f);
    // 30 + 20 frames make the 1 s of the cover, and the chain advances while the screen is dark.
    // The uncover takes another second, 50 frames, so the 60 run afterwards leave a margin of 10.
    EXPECT_EQ(f.until([&] { return f.advanced(); }), 20);
    EXPECT_GT(fader.alpha, 0.9f) << "covered when it advances";
    f.step(60);
    EXPECT_LT(fader.alpha, 0.01f);
}

// Leaving and coming back during the wait starts a second run beside the first instead of
// restarting it. The first run's report is due at frame 50 and the second's at 61, as the second
// entry comes 11 frames after the first.
TEST(CheckPointActionsTest, ASecondTriggerRunsTheActionAgainAndTheFirstReportWins) {
    Json fields = {{"checkPointType", "ObjectiveTask"},
                   {"objectiveTaskType", "PickORPlace"},
                   {"ObjectiveName", "o1"},
                   {"ObjectiveCompletionDelay", 1.0},
                   {"ActionAnimationName", "Pick"}};
    TwoLinks f(fields);
    f.scene.objectives({"o1", "o2"});
    f.load();
    f.enter();
    f.put("/Player", {0, 0, -20});
    f.step(10);
    f.enter();
    EXPECT_EQ(f.count("Player"), 2);
    // Reaches frame 56, after the first report but before the second is due. The 30 frames that
    // follow go past 61, where a surviving second run would have completed another objective.
    f.step(45);
    EXPECT_TRUE(f.advanced());
    f.step(30);
    EXPECT_EQ(f.runner().ObjectiveCompleted, 1) << "the second run's report went with the checkpoint";
    EXPECT_EQ(f.runner().ObjectiveName, "o2");
}

} // namespace
} // namespace paddock::test
