// The checkpoint chain: finding the level runner, the trigger check and its messages, the three trigger
// types, the action button and its subscriptions, the advance and the last checkpoint.
#include "mission/CheckPointSystem.h"
#include "mission/MissionScene.h"

#include "level/GameManager.h"
#include "level/HUD_PopupManager.h"
#include "level/LevelManager.h"
#include "platform/animation/AnimationController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace paddock::test {
namespace {

// Makes a checkpoint act as soon as its trigger check passes. One built with empty fields waits
// for a click on /HUD/Action instead, so tests that pass {} have to press the button themselves.
const Json kAuto = {{"AutoAction", true}};

TEST(CheckPointChainTest, StartFindsTheLevelRunnerAndTagsItself) {
    MissionPlay f;
    f.scene.add(chain("Chain", {checkpoint("A", {0, 0, 0}, kAuto)}));
    f.load();
    auto& cp = f.h->component<CheckPointSystem>("/Chain/A");
    // kAuto names none of these objects, so the pointers come from the checkpoint's own search.
    // Comparing addresses proves that it holds the very components of the loaded scene.
    EXPECT_EQ(cp.LM.get(), &f.h->component<LevelManager>("/LevelManager"));
    EXPECT_EQ(cp.PlayerAnimator.get(), f.h->object("/Player").getComponent<AnimationController>());
    EXPECT_EQ(cp.ActionTriggerButton.get(), &f.h->component<Button>("/HUD/Action"));
    EXPECT_EQ(f.h->object("/Chain/A").tag(), "CP");
}

TEST(CheckPointChainTest, ThreeCheckpointsAdvanceOneByOneAndTheLastStays) {
    MissionPlay f;
    f.scene.add(chain("Chain", {checkpoint("A", {0, 0, 0}, kAuto), checkpoint("B", {10, 0, 0}, kAuto),
                                checkpoint("C", {20, 0, 0}, kAuto)}));
    f.load();
    ASSERT_TRUE(f.find("/Chain/A"));
    // After loading, just the first checkpoint of the chain is active; a later one is switched on
    // when the one before it advances.
    EXPECT_FALSE(f.find("/Chain/B")->activeSelf());

    f.put("/Player", {0, 0, 0});
    f.step(); // the physics step of this frame meets A, which advances; its removal ends the frame
    EXPECT_EQ(f.find("/Chain/A"), nullptr) << "the first checkpoint is gone at the end of its frame";
    ASSERT_TRUE(f.find("/Chain/B"));
    EXPECT_TRUE(f.find("/Chain/B")->activeSelf());
    EXPECT_FALSE(f.find("/Chain/C")->activeSelf());
    EXPECT_EQ(f.find("/Chain")->childCount(), 2u);

    f.put("/Player", {10, 0, 0});
    f.step(2);
    EXPECT_EQ(f.find("/Chain/B"), nullptr);
    ASSERT_TRUE(f.find("/Chain/C"));
    EXPECT_TRUE(f.find("/Chain/C")->activeSelf());

    // C is entered, left and entered again, which gives it two chances to advance. The log count
    // at the end shows that both entries passed the player check, so C stays because it is last
    // and not because a trigger was missed.
    f.put("/Player", {20, 0, 0});
    f.step(2);
    f.put("/Player", {20, 0, -20});
    f.step(2);
    f.put("/Player", {20, 0, 0});
    f.step(2);
    ASSERT_TRUE(f.find("/Chain/C")) << "the last checkpoint never advances";
    EXPECT_TRUE(f.find("/Chain/C")->activeSelf());
    EXPECT_EQ(f.count("In Trigger Enter with right playerPlayer"), 4) << "A, B and C twice";
}

TEST(CheckPointChainTest, EachTriggerTypeActsOnItsOwnEvent) {
    // The event on which each type should advance. Stay has false in both columns: with the right
    // player it acts neither on entering, nor while he stays, nor on leaving.
    struct Case {
        const char* type;
        bool actsOnEnter;
        bool actsOnExit;
    };
    for (const Case c : {Case{"Enter", true, false}, Case{"Stay", false, false}, Case{"Exit", false, true}}) {
        SCOPED_TRACE(c.type);
        MissionPlay f;
        Json fields = {{"AutoAction", true}, {"triggerType", c.type}};
        f.scene.add(chain("Chain", {checkpoint("A", {0, 0, 0}, fields), checkpoint("B", {10, 0, 0}, kAuto)}));
        f.load();
        f.put("/Player", {0, 0, 0});
        f.step();
        // A missing A is the sign that it advanced. Comparing two booleans checks both directions
        // at once: Enter must have removed it, Stay and Exit must have kept it.
        EXPECT_EQ(f.find("/Chain/A") == nullptr, c.actsOnEnter) << "after entering";
        // The Enter case is finished by now: its checkpoint has gone, so there is nothing left to
        // stay in or to leave.
        if (f.find("/Chain/A")) {
            f.step(50); // staying a second
            EXPECT_TRUE(f.find("/Chain/A")) << "staying never acts";
            f.put("/Player", {0, 0, -20});
            f.step();
            EXPECT_EQ(f.find("/Chain/A") == nullptr, c.actsOnExit) << "after leaving";
        }
        // The entry is logged for all three types, whether or not the type acts on it.
        EXPECT_EQ(f.count("In Trigger EnterPlayer"), 1);
        // The Stay case walks out as well but logs nothing, so this line comes from leaving an
        // Exit checkpoint and not from leaving as such.
        EXPECT_EQ(f.count("triging"), c.actsOnExit ? 1 : 0);
    }
}

TEST(CheckPointChainTest, TheWrongKindOfPlayerIsToldToGetInOrOut) {
    struct Case {
        const char* trigger;
        const char* who;
        const char* message;
    };
    // Each row sends in the wrong one: a car into a checkpoint for the player on foot, then a
    // walking player into one for a vehicle.
    const Case cases[] = {{"Player", "/Car", "you need to be out of your vehicle"},
                          {"Vehicle", "/Player", "you need to be in the vehicle"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        MissionPlay f;
        f.scene.add(
            chain("Chain", {checkpoint("A", {0, 0, 0}, {{"AutoAction", true}, {"trigger", c.trigger}}),
                            checkpoint("B", {10, 0, 0}, kAuto)}));
        f.load();
        f.put(c.who, {0, 0, 0});
        f.step();
        EXPECT_TRUE(f.messageShown());
        EXPECT_EQ(f.message(), c.message);
        EXPECT_TRUE(f.find("/Chain/A")) << "the wrong kind never triggers";
        // At 50 frames a second this is exactly the time the message lasts. It has to be hidden
        // before the visitor leaves, or the last check would pass on the old message.
        f.step(100);
        EXPECT_FALSE(f.messageShown()) << "shown for 2 seconds";
        f.put(c.who, {0, 0, -20});
        f.step();
        EXPECT_TRUE(f.messageShown()) << "an Enter checkpoint checks again on leaving";
    }
}

TEST(CheckPointChainTest, AStayCheckpointRepeatsItsMessageEveryStepWhileTheVehicleStays) {
    // The flag also decides which events are checked. A Stay checkpoint checks on the steps
    // between entering and leaving, an Enter checkpoint on those two events themselves, so the
    // expectations below flip with it.
    struct Case {
        const char* type;
        bool repeats;
    };
    for (const Case c : {Case{"Stay", true}, Case{"Enter", false}}) {
        SCOPED_TRACE(c.type);
        MissionPlay f;
        f.scene.add(
            chain("Chain", {checkpoint("A", {0, 0, 0}, {{"AutoAction", true}, {"triggerType", c.type}}),
                            checkpoint("B", {10, 0, 0}, kAuto)}));
        f.load();
        f.put("/Car", {0, 0, 0});
        f.step();
        EXPECT_EQ(f.messageShown(), !c.repeats) << "entering checks only an Enter checkpoint";
        f.step(200); // four seconds inside
        auto& text = f.h->component<Text>("/HUD/Message");
        // The marker reveals whether the text is written again, because messageShown() cannot tell
        // a new message from one still on display. One step later a Stay checkpoint has
        // overwritten it, while an Enter checkpoint has left it alone.
        text.text = "wiped";
        f.step();
        EXPECT_EQ(text.text, c.repeats ? "you need to be out of your vehicle" : "wiped")
            << "shown again this step";
        text.text = "wiped";
        // Now the roles swap: the Enter checkpoint checks on leaving and overwrites the marker,
        // while the Stay checkpoint gets no further stay steps and leaves it as it is.
        f.put("/Car", {0, 0, -20});
        f.step(3);
        EXPECT_EQ(text.text, c.repeats ? "wiped" : "you need to be out of your vehicle")
            << "leaving checks only an Enter checkpoint";
        EXPECT_TRUE(f.find("/Chain/A")) << "the vehicle never triggers it";
    }
}

TEST(CheckPointChainTest, OtherTagsAreIgnoredSilently) {
    MissionPlay f;
    f.scene.add(chain("Chain", {checkpoint("A", {0, 0, 0}, kAuto), checkpoint("B", {10, 0, 0}, kAuto)}));
    f.load();
    f.h->object("/Horse").setActive(true);
    f.put("/Horse", {0, 0, 0});
    f.step(2);
    EXPECT_TRUE(f.find("/Chain/A"));
    EXPECT_FALSE(f.messageShown());
    // The entry did reach the checkpoint, so the silence above comes from the tag and not from a
    // missed trigger.
    EXPECT_EQ(f.count("In Trigger EnterHorse"), 1);
}

TEST(CheckPointChainTest, TheActionButtonOffersTheActionAndLeavingTakesTheOfferBack) {
    MissionPlay f;
    // The layer number returns as the final 2 in "crossfade Wave 0.1 2". It has nothing to do with
    // the action running twice, which comes from the two entries.
    const Json waveTwice = {{"checkPointType", "animation"}, {"animationname", "Wave"}, {"layerno", 2}};
    f.scene.add(chain("Chain", {checkpoint("A", {0, 0, 0}, waveTwice), checkpoint("B", {10, 0, 0}, kAuto)}));
    f.load();
    // The controls have to be on display first, or the later checks that the offer hides them and
    // that leaving returns them would prove nothing.
    f.startLevel();
    EXPECT_TRUE(f.controlsShown());

    f.put("/Player", {0, 0, 0});
    f.step();
    EXPECT_TRUE(f.buttonShown());
    EXPECT_FALSE(f.controlsShown());
    EXPECT_TRUE(f.find("/Chain/A")) << "nothing acts before the press";

    // Leaving withdraws the offer but keeps the subscription made on entering, which is why the
    // second entry brings the listener count to 2.
    f.put("/Player", {0, 0, -20});
    f.step();
    EXPECT_FALSE(f.buttonShown());
    EXPECT_TRUE(f.controlsShown());
    EXPECT_EQ(f.count("controls"), 1);

    f.put("/Player", {0, 0, 0});
    f.step();
    ASSERT_TRUE(f.buttonShown());
    EXPECT_EQ(f.h->component<Button>("/HUD/Action").listenerCount(), 2u) << "subscriptions are never removed";

    EXPECT_TRUE(f.h->component<Button>("/HUD/Action").click());
    EXPECT_FALSE(f.buttonShown());
    // The button is hidden within the click itself, but the advance and the removal of A need
    // frames to run.
    f.step(3);
    const auto& calls = f.playerAnimator().calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "crossfade Wave 0.1 2"), 2)
        << "entering twice and pressing once runs the action twice";
    EXPECT_EQ(f.find("/Chain/A"), nullptr);
    EXPECT_TRUE(f.controlsShown());
}

TEST(CheckPointChainTest, APressSkipsTheSubscriptionsOfRemovedCheckpoints) {
    MissionPlay f;
    // Neither checkpoint has AutoAction, so each one subscribes to the same shared button when the
    // player enters it.
    f.scene.add(chain("Chain", {checkpoint("A", {0, 0, 0}, {}), checkpoint("B", {10, 0, 0}, {})}));
    f.load();
    f.startLevel();
    f.put("/Player", {0, 0, 0});
    f.step();
    f.h->component<Button>("/HUD/Action").click(); // A advances and goes
    // A removed checkpoint goes at the end of a frame, so a step is needed before the search can
    // come back empty.
    f.step();
    ASSERT_EQ(f.find("/Chain/A"), nullptr);
    f.put("/Player", {10, 0, 0});
    f.step();
    ASSERT_TRUE(f.buttonShown());
    f.h->component<Button>("/HUD/Action").click(); // A's subscription is skipped, B's runs
    f.step();
    EXPECT_TRUE(f.find("/Chain/B")) << "B is the last checkpoint and stays";
    EXPECT_EQ(f.count("rotation"), 0);
    EXPECT_TRUE(f.controlsShown()) << "a Simple checkpoint armed by the button gives the controls back";
}

TEST(CheckPointChainTest, RotationToCheckpointOnlyLogsWhenTriggeredAndTurnsWhenAdvancing) {
    MissionPlay f;
    Json a = checkpoint("A", {0, 0, 0},
                        {{"RotationToCheckpoint", true},
                         {"checkPointType", "waiting"},
                         {"waittimeval", 0.5},
                         {"AutoAction", true}});
    // The rotation belongs to the scene object and not to the component fields given to
    // checkpoint(), so it is set on the finished Json.
    a["rotation"] = {0, 90, 0};
    f.scene.add(chain("Chain", {a, checkpoint("B", {10, 0, 0}, kAuto)}));
    f.load();
    f.put("/Player", {0, 0, 0});
    f.step();
    // Both rotations are copied now, because the player's is about to change and A is gone once it
    // has advanced.
    const Quat start = f.h->object("/Player").rotation();
    const Quat target = f.h->object("/Chain/A").rotation();
    ASSERT_FALSE(f.log().empty());
    EXPECT_EQ(f.log().back(), "rotated" + toLogText(start) + "   " + toLogText(target));
    EXPECT_NEAR(angleBetween(f.h->object("/Player").rotation(), start), 0.0f, 1e-3f) << "nothing turned yet";
    // 30 frames are 0.6 seconds, just past the waiting time of 0.5, so the checkpoint has advanced
    // by then.
    f.step(30);
    EXPECT_NEAR(angleBetween(f.h->object("/Player").rotation(), target), 0.0f, 1e-3f);
    // The line is logged again on advancing, after the turn, so the player's half now equals the
    // target too.
    EXPECT_EQ(f.log().back(), "rotated" + toLogText(target) + "   " + toLogText(target));
}

TEST(CheckPointChainTest, AKindOutsideTheListHidesTheButtonAndStalls) {
    MissionPlay f;
    f.scene.add(chain("Chain", {checkpoint("A", {0, 0, 0}, {}), checkpoint("B", {10, 0, 0}, {})}));
    f.load();
    // Scene files refuse such a value; only a value set in code gets here.
    f.h->component<CheckPointSystem>("/Chain/A").checkPointType = static_cast<CheckPoint>(9);
    f.startLevel();
    f.put("/Player", {0, 0, 0});
    f.step();
    // The click still hides the button, but the value 9 matches no kind, so nothing runs that
    // would lead to the advance.
    f.h->component<Button>("/HUD/Action").click();
    f.step(10);
    EXPECT_FALSE(f.buttonShown());
    EXPECT_TRUE(f.find("/Chain/A"));
}

TEST(CheckPointChainTest, NamedCallsReachOnlyTheCheckpointsOperations) {
    MissionPlay f;
    f.scene.add(chain("Chain", {checkpoint("A", {0, 0, 0}, kAuto), checkpoint("B", {10, 0, 0}, kAuto)}));
    f.load();
    auto& a = f.h->component<CheckPointSystem>("/Chain/A");
    a.invoke("poscheck", 0.1f); // not an operation: calls nothing
    // 10 frames are 0.2 seconds, twice the delay, so a call that was going to happen would have
    // happened by now.
    f.step(10);
    ASSERT_TRUE(f.find("/Chain/A"));
    a.invoke("changescene", 0.1f);
    a.invoke("ActivateNextCheckPoint", 0.5f); // still pending when the scene goes
    // Again 0.2 seconds: changescene is due at 0.1 and replaces the scene, while the advance due
    // at 0.5 has not come up yet and belongs to the old scene.
    f.step(10);
    EXPECT_EQ(f.h->engine().display().orientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(f.h->engine().scenes().loads().back(), "select_map");
}

} // namespace
} // namespace paddock::test
