// The simple objective triggers and chain links: the coin objective, the teleporter, the told-to-advance
// links, the objective panel volume, the chore slider, the open objective list and the sit-in toggle.
#include "mission/ControlObjectives.h"
#include "mission/ControlsShift.h"
#include "mission/MissionScene.h"
#include "mission/ObjectiveComplete.h"
#include "mission/SimpleCheckpoint.h"
#include "mission/levelthingsworking.h"

#include "level/LevelManager.h"
#include "platform/components/ScreenFader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

#include <gtest/gtest.h>

namespace paddock::test {
namespace {

bool near(Vec3 a, Vec3 b) {
    return distance(a, b) < 1e-4f;
}

// Starts switched off, as a waiting link does; chain() then sets the flag again by position, so
// only the first link is on.
Json link(const std::string& name, std::vector<float> position, const Json& behaviour) {
    Json o = volume(name, position, behaviour);
    o["active"] = false;
    return o;
}

TEST(SimpleTriggersTest, TheHorseIsPaidOnEveryEntryAndOnlyTheCurrentObjectiveCounts) {
    MissionPlay f;
    f.scene.objectives({"first", "second"});
    // "Coins" names the second objective while the first is current, so a visit here can pay but
    // must not complete anything.
    Json coins = volume(
        "Coins", {0, 0, 0},
        {{"type", "compelete_objective"}, {"Obj_name", "second"}, {"particles", {{"ref", "/Coins/Glow"}}}});
    coins["children"] = Json::array({{{"name", "Glow"}}});
    f.scene.add(coins);
    f.scene.add(volume("Start", {10, 0, 0}, {{"type", "compelete_objective"}, {"Obj_name", "first"}}));
    // A volume for the current objective, placed where the player on foot will stand, so that a
    // wrongly counted entry would show in the score.
    f.scene.add(volume("Other", {-10, 0, 0}, {{"type", "compelete_objective"}, {"Obj_name", "first"}}));
    f.load();
    // Set after loading and away from zero, so the checks show that pay is added to an existing
    // score: 50 + 3 x 100 = 350, then 450 after the fourth visit.
    f.h->engine().store().setInt("score", 50);

    f.put("/Player", {-10, 0, 0}); // on foot: not the horse
    f.step(2);
    EXPECT_EQ(f.h->engine().store().getInt("score"), 50);

    for (int entry = 0; entry < 3; ++entry) {
        f.put("/Horse", {0, 0, 0});
        f.step(2);
        // The horse has to leave the 2-unit box before it can enter again; staying inside would be
        // a single visit.
        f.put("/Horse", {-40, 0, -20});
        f.step(2);
    }
    EXPECT_EQ(f.h->engine().store().getInt("score"), 350) << "100 a visit";
    EXPECT_EQ(f.runner().ObjectiveCompleted, 0) << "\"second\" is not the current objective";
    EXPECT_FALSE(f.h->object("/Coins/Glow").activeSelf());

    // The three visits to "Coins" left "first" current, so this entry both completes it and pays
    // another 100.
    f.put("/Horse", {10, 0, 0});
    f.step(2);
    EXPECT_EQ(f.runner().ObjectiveCompleted, 1);
    EXPECT_EQ(f.h->engine().store().getInt("score"), 450);
}

// A level with one teleporter at the origin whose target is turned by 90 degrees, so that a test
// can check the rotation as well as the position. The flags choose which environments start on and
// whether the teleporter is the last link.
struct Teleport : MissionPlay {
    Teleport(bool oldOn, bool newOn, bool lastLink) {
        std::vector<Json> links = {link("Gate", {0, 0, 0},
                                        {{"type", "Transponder"},
                                         {"TargetLocation", {{"ref", "/Spot"}}},
                                         {"OldEnv", {{"ref", "/Old"}}},
                                         {"NewEnv", {{"ref", "/New"}}}})};
        // Without this link the chain holds the gate alone and has nothing to advance to.
        if (!lastLink) links.push_back(checkpoint("Next", {50, 0, 0}, {}));
        scene.add(chain("Chain", links));
        scene.add({{"name", "Spot"}, {"position", {30, 1, 30}}, {"rotation", {0, 90, 0}}});
        scene.add({{"name", "Old"}, {"active", oldOn}});
        scene.add({{"name", "New"}, {"active", newOn}});
        load();
        // 150 frames of 0.02 s are 3 seconds. The tests read the fader, so the level's own fades
        // must not still be running when the player enters.
        step(150); // the level start's fades are over
    }
    bool oldOn() const { return h->object("/Old").activeSelf(); }
    bool newOn() const { return h->object("/New").activeSelf(); }
    const ScreenFader& fader() const { return h->component<ScreenFader>("/Fader"); }
};

TEST(SimpleTriggersTest, TheTeleporterMovesThePlayerBehindAFadeSwapsAndAdvances) {
    Teleport f(true, false, false);
    f.put("/Player", {0, 0, 0});
    f.step();
    EXPECT_TRUE(f.fader().fading()) << "covering";
    // The entry frame plus these 24 make 25 frames, and the player has not moved; the 26th moves
    // him, half a second after the entry.
    f.step(24);
    EXPECT_TRUE(near(f.h->object("/Player").position(), {0, 0, 0})) << "not yet";
    f.step();
    EXPECT_TRUE(near(f.h->object("/Player").position(), {30, 1, 30}));
    EXPECT_NEAR(f.h->object("/Player").eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_FALSE(f.oldOn());
    EXPECT_TRUE(f.newOn());
    // Moving and advancing are separate steps: the gate outlives the move by another 25 frames, or
    // half a second, before the next link takes over.
    EXPECT_TRUE(f.find("/Chain/Gate"));
    EXPECT_EQ(f.until([&] { return f.find("/Chain/Gate") == nullptr; }), 25);
    EXPECT_TRUE(f.find("/Chain/Next")->activeSelf());
    EXPECT_EQ(f.fader().queued(), 1) << "the uncovering is asked for with the advance";
}

// The swap flips both environments when they differ, so on/off becomes off/on and the reverse.
// When both are on or both are off, they stay as they are.
TEST(SimpleTriggersTest, TheTeleporterSwapsOnlyWhenExactlyOneEnvironmentIsOn) {
    struct Case {
        bool oldOn, newOn, oldAfter, newAfter;
    };
    for (const Case c : {Case{true, false, false, true}, Case{false, true, true, false},
                         Case{true, true, true, true}, Case{false, false, false, false}}) {
        SCOPED_TRACE(std::to_string(c.oldOn) + std::to_string(c.newOn));
        Teleport f(c.oldOn, c.newOn, false);
        f.put("/Player", {0, 0, 0});
        // The swap comes in the 26th frame after the player is placed, so 30 frames are enough to
        // see it.
        f.step(30);
        EXPECT_EQ(f.oldOn(), c.oldAfter);
        EXPECT_EQ(f.newOn(), c.newAfter);
    }
}

TEST(SimpleTriggersTest, TheLastTeleporterStaysAndSwapsBackOnTheNextEntry) {
    Teleport f(true, false, true);
    f.put("/Player", {0, 0, 0});
    // A gate with a successor is gone after 26 + 25 = 51 frames, so at 80 a gate that still exists
    // is there to stay.
    f.step(80);
    EXPECT_TRUE(f.find("/Chain/Gate")) << "the last link never advances";
    EXPECT_TRUE(near(f.h->object("/Player").position(), {30, 1, 30}));
    EXPECT_TRUE(f.newOn());
    f.step(100);
    EXPECT_LT(f.fader().alpha, 0.01f) << "faded out although it stayed";

    // The teleport itself took the player out of the box, so putting him back is a new entry. The
    // environments now stand off/on, and the same swap turns them on/off again.
    f.put("/Player", {0, 0, 0});
    f.step(80);
    EXPECT_TRUE(near(f.h->object("/Player").position(), {30, 1, 30}));
    EXPECT_TRUE(f.oldOn()) << "swapped back";
    EXPECT_FALSE(f.newOn());
}

TEST(SimpleTriggersTest, TheTeleporterIgnoresAllButThePlayerOnFoot) {
    Teleport f(true, false, false);
    f.put("/Car", {0, 0, 0});
    // Made active so that the horse is really in the scene when it is placed in the box.
    f.h->object("/Horse").setActive(true);
    f.put("/Horse", {0, 0, 0});
    // Longer than the 51 frames a counted entry needs to remove the gate, so an advance that was
    // merely late would be caught too.
    f.step(80);
    EXPECT_TRUE(f.find("/Chain/Gate"));
    EXPECT_TRUE(f.oldOn());
    EXPECT_FALSE(f.fader().fading());
}

// Both classes share the same contract: entering the box does nothing, and only a call to
// ActivateNext removes the link. The last link survives even that call.
TEST(SimpleTriggersTest, TheToldToAdvanceLinksIgnoreTheirVolumes) {
    for (const char* type : {"ObjectiveComplete", "SimpleCheckpoint"}) {
        SCOPED_TRACE(type);
        MissionPlay f;
        f.scene.add(chain("Chain",
                          {link("A", {0, 0, 0}, {{"type", type}}), link("B", {10, 0, 0}, {{"type", type}})}));
        f.load();
        f.put("/Player", {0, 0, 0});
        f.step(5);
        ASSERT_TRUE(f.find("/Chain/A"));
        // volume() puts the collider first and the behaviour second, hence index 1.
        Component* behaviour = f.find("/Chain/A")->components()[1].get();
        // Called by name through the class info, which lets one test body serve both types; the
        // result shows that the name was found.
        EXPECT_TRUE(behaviour->classInfo().call(*behaviour, "ActivateNext"));
        // The removal is checked after a frame has run, not straight after the call.
        f.step();
        EXPECT_EQ(f.find("/Chain/A"), nullptr);
        Component* last = f.find("/Chain/B")->components()[1].get();
        last->classInfo().call(*last, "ActivateNext");
        f.step();
        EXPECT_TRUE(f.find("/Chain/B")) << "the last link stays";
    }
}

TEST(SimpleTriggersTest, TheObjectivePanelShowsForTwoSecondsOnce) {
    MissionPlay f;
    f.scene.add(
        volume("PanelZone", {0, 0, 0}, {{"type", "objecive_panel"}, {"obj_panel", {{"ref", "/Panel"}}}}));
    f.scene.add({{"name", "Panel"}, {"active", false}});
    f.load();
    f.put("/Player", {0, 0, 0}); // the player on foot does not count
    f.step(2);
    EXPECT_FALSE(f.h->object("/Panel").activeSelf());
    f.h->object("/Horse").setActive(true);
    f.put("/Horse", {0, 0, 0});
    f.step();
    EXPECT_TRUE(f.h->object("/Panel").activeSelf());
    f.put("/Horse", {-40, 0, -20});
    f.step(20);
    f.put("/Horse", {0, 0, 0}); // a second entry within the 2 seconds
    // 1 + 20 + 79 makes 100 frames with the panel still up, and the next one hides it, 100 x 0.02
    // = 2 seconds after the first entry. Had the second entry, in frame 22, restarted the wait,
    // the panel would stay up until frame 122.
    f.step(79);
    EXPECT_TRUE(f.h->object("/Panel").activeSelf());
    f.step();
    EXPECT_FALSE(f.h->object("/Panel").activeSelf()) << "2 seconds after the first entry";
    // The zone goes away together with the panel, which is why it can show only once.
    EXPECT_EQ(f.find("/PanelZone"), nullptr);
}

// A chore wired as a level would have it: the Scrub button's onClick calls starttask on the
// behaviour, so press() goes through the real button. `start` is the progress it begins with.
struct Chore : MissionPlay {
    explicit Chore(float start) {
        const Json chore = {{"ref", "/Chore"}, {"component", "levelthingsworking"}};
        scene.add({{"name", "Chore"},
                   {"components",
                    {{{"type", "levelthingsworking"},
                      {"workinganim", {{"ref", "/Working"}}},
                      {"playtask", {{"ref", "/ChoreCanvas/Scrub"}, {"component", "Button"}}},
                      {"slide", {{"ref", "/ChoreCanvas/Progress"}, {"component", "Slider"}}},
                      {"currentValue", start}}}}});
        scene.add({{"name", "Working"}});
        scene.add({{"name", "ChoreCanvas"},
                   {"components", {{{"type", "Canvas"}}}},
                   {"children",
                    {{{"name", "Scrub"},
                      {"components",
                       {{{"type", "Button"}, {"onClick", {{{"target", chore}, {"call", "starttask"}}}}}}}},
                     {{"name", "Progress"}, {"components", {{{"type", "Slider"}}}}}}}});
        load();
        // Shows the controls first, so that a test can see a press hide them.
        startLevel();
    }
    levelthingsworking& chore() const { return h->component<levelthingsworking>("/Chore"); }
    bool press() const { return h->component<Button>("/ChoreCanvas/Scrub").click(); }
    // Finishing hides the button, the slider and the working object; the chore counts as done only
    // when all three are off.
    bool done() const {
        return !h->object("/ChoreCanvas/Scrub").activeSelf() &&
               !h->object("/ChoreCanvas/Progress").activeSelf() && !h->object("/Working").activeSelf();
    }
};

TEST(SimpleTriggersTest, TheChoreEndsOnTheTwentiethPress) {
    Chore f(0);
    for (int press = 1; press <= 19; ++press) {
        ASSERT_TRUE(f.press()) << press;
        EXPECT_FALSE(f.controlsShown()) << "each unfinished press hides the controls";
    }
    EXPECT_LT(f.chore().currentValue, 1.0f);
    EXPECT_FALSE(f.done());
    ASSERT_TRUE(f.press());
    EXPECT_TRUE(f.done());
    EXPECT_TRUE(f.controlsShown()) << "the finishing press restores them";
    // The sum of the steps lands just above 1 in float arithmetic. The field keeps that overshoot
    // while the slider reads exactly 1, and the last two log lines show the same pair.
    EXPECT_EQ(f.chore().currentValue, 1.0000001f);
    EXPECT_EQ(f.h->component<Slider>("/ChoreCanvas/Progress").value(), 1.0f);
    const auto& log = f.log();
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(log[log.size() - 2], "1.0000001");
    EXPECT_EQ(log.back(), "1");
    EXPECT_FALSE(f.press()) << "the button is gone";
}

TEST(SimpleTriggersTest, AChoreThatStartsFullEndsOnTheFirstPressWithoutProgress) {
    Chore f(1);
    ASSERT_TRUE(f.press());
    EXPECT_TRUE(f.done());
    // Still exactly 1, so the finishing press added no step of its own.
    EXPECT_EQ(f.chore().currentValue, 1.0f);
}

TEST(SimpleTriggersTest, AStoppedChoreTakesNoProgress) {
    Chore f(0.5f);
    f.chore().a = false;
    // More presses than the twenty that fill an empty chore, so any progress at all would finish
    // this one, which starts half full.
    for (int press = 0; press < 30; ++press)
        f.press();
    EXPECT_EQ(f.chore().currentValue, 0.5f);
    EXPECT_FALSE(f.done());
}

TEST(SimpleTriggersTest, TheObjectiveListStaysOpenUntilThePopupCloses) {
    MissionPlay f;
    f.scene.add({{"name", "ObjectivePopup"},
                 {"components",
                  {{{"type", "ControlObjectives"},
                    {"ObjectiveList", {{"ref", "/List"}, {"component", "Dropdown"}}},
                    {"sp", "tick"}}}}});
    f.scene.add(Json::parse(R"({"name": "List",
        "components": [{"type": "Dropdown", "template": {"ref": "/List/Template"}}],
        "children": [{"name": "Template", "children": [{"name": "Item", "children": [
            {"name": "Picture", "components": [{"type": "Image"}]},
            {"name": "Label", "components": [{"type": "Text"}]}]}]}]})"));
    f.load();
    auto& list = f.h->component<Dropdown>("/List");
    // Already open after the two loading frames, without anything having clicked it.
    EXPECT_TRUE(list.expanded);
    EXPECT_EQ(f.h->component<Image>("/List/Template/Item/Picture").sprite, "tick");
    // Hiding the list is undone by the next frame while the popup is open. After
    // closeObjectivePopUp() the same hide() lasts.
    list.hide();
    f.step();
    EXPECT_TRUE(list.expanded) << "reopened every frame";
    f.h->component<ControlObjectives>("/ObjectivePopup").closeObjectivePopUp();
    list.hide();
    f.step(3);
    EXPECT_FALSE(list.expanded);
}

TEST(SimpleTriggersTest, TheSitInButtonIsShownAndHidden) {
    MissionPlay f;
    f.scene.add(
        {{"name", "Shift"},
         {"components",
          {{{"type", "ControlsShift"}, {"SitIn", {{"ref", "/HUD/Pause"}, {"component", "Button"}}}}}}});
    f.load();
    auto& shift = f.h->component<ControlsShift>("/Shift");
    shift.HideButton();
    EXPECT_FALSE(f.h->object("/HUD/Pause").activeSelf());
    shift.ShowButton();
    EXPECT_TRUE(f.h->object("/HUD/Pause").activeSelf());
}

} // namespace
} // namespace paddock::test
