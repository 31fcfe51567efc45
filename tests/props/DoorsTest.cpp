// The door behaviours on a small mission scene: the garage matches the player's kind to the level's
// player state on every notification, its stay rule re-opens a door closed by other means, a player whose
// state changes inside leaves the door as it was; the main door takes its controller from the nearest
// ancestor, and every leave closes it 3 seconds later whoever is still inside.
#include "level/LevelManager.h"
#include "mission/MissionScene.h"
#include "platform/animation/AnimationController.h"
#include "props/MainDoor.h"

#include <gtest/gtest.h>

namespace paddock::test {
namespace {

// The literal 0 gives the named parameter its starting value, so a door built here begins closed
// as far as `getInt` can tell.
Json doorObject(const std::string& name, const std::string& parameter, Json children = Json::array()) {
    return {
        {"name", name},
        {"position", {0, 0, 0}},
        {"components", Json::array({{{"type", "AnimationController"}, {"parameters", {{parameter, 0}}}}})},
        {"children", std::move(children)}};
}

// The door and the volume that drives it are separate root objects, joined only by the
// `/GarageDoor` reference. `load()` comes last because both must already be in the scene when it
// is read.
struct Garage : MissionPlay {
    Garage() {
        scene.add(doorObject("GarageDoor", "door"));
        scene.add(volume("Apron", {0, 0, 0},
                         {{"type", "GarageDoorController"}, {"GarageDoor", {{"ref", "/GarageDoor"}}}}));
        load();
    }
    int door() const { return h->component<AnimationController>("/GarageDoor").getInt("door"); }
    // Writes straight to the animation controller, past GarageDoorController, so a later change
    // back can only come from the door's own rule.
    void setDoor(int value) const { h->component<AnimationController>("/GarageDoor").setInt("door", value); }
    void away(const std::string& who) const { put(who, {0, 0, -20}); }
};

TEST(GarageDoorTest, OpensOnlyForThePlayerOfTheLevelsState) {
    struct Case {
        const char* who;
        PlayerState state;
        int door;
    };
    // The `door` column also serves as the expected number of enter and exit log lines: a matching
    // row expects 1 of each, a mismatched row 0.
    const Case cases[] = {{"/Player", PlayerState::onFoot, 1},
                          {"/Player", PlayerState::onRide, 0},
                          {"/Car", PlayerState::onFoot, 0},
                          {"/Car", PlayerState::onRide, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.who) + (c.state == PlayerState::onFoot ? " on foot" : " riding"));
        // A new scene for each case keeps the log counts from adding up across rows.
        Garage g;
        // The state is set before the player is placed, so it already holds when the enter
        // notification arrives.
        g.runner().SetPlayerState(c.state);
        g.put(c.who, {0, 0, 0});
        g.step();
        EXPECT_EQ(g.door(), c.door);
        EXPECT_EQ(g.count("enter"), c.door);
        g.away(c.who);
        g.step();
        EXPECT_EQ(g.door(), 0);
        EXPECT_EQ(g.count("exit"), c.door) << "only the matching player's leave closes and logs";
    }
}

TEST(GarageDoorTest, TheStayRuleReopensADoorClosedByOtherMeans) {
    Garage g;
    g.put("/Player", {0, 0, 0});
    // The first step enters and the next two stay, which gives the count of 2 below.
    g.step(3);
    EXPECT_EQ(g.count("stay"), 2) << "every physics step after the entering one";
    g.setDoor(0);
    g.step();
    EXPECT_EQ(g.door(), 1);
    EXPECT_EQ(g.count("enter"), 1) << "entering logs once";
}

TEST(GarageDoorTest, APlayerWhoseStateChangesInsideLeavesTheDoorAsItWas) {
    Garage g;
    g.put("/Player", {0, 0, 0});
    g.step();
    g.runner().SetPlayerState(PlayerState::onRide); // mounted inside the volume
    // Taken as a baseline before the steps that follow, so the later comparison shows that no stay
    // was logged after the state changed.
    const long stays = g.count("stay");
    g.setDoor(0);
    g.step(2);
    EXPECT_EQ(g.door(), 0) << "no longer matching: the stay rule leaves it";
    EXPECT_EQ(g.count("stay"), stays);
    // The door is at 0 here, so it is set to 1 by hand; otherwise a leave that closed it would
    // change nothing and go unnoticed.
    g.setDoor(1);
    g.away("/Player");
    g.step();
    EXPECT_EQ(g.door(), 1) << "nor does the leave close it";
    EXPECT_EQ(g.count("exit"), 0);
}

Json controller() {
    return {{"type", "AnimationController"}, {"parameters", {{"MainDoor", 0}}}};
}

// A house with its door's controller on /Home, a hall below it and the doorway volume below that;
// `hallController` and `ownController` add controllers nearer the doorway.
struct House : MissionPlay {
    explicit House(bool hallController = false, bool ownController = false) {
        Json doorway = volume("Doorway", {0, 0, 0}, {{"type", "MainDoor"}, {"value", 3}});
        // Json values are copied when nested, so this must run before `doorway` goes into `hall`,
        // and likewise the hall's controller must be added before `hall` goes into the scene.
        if (ownController) doorway["components"].push_back(controller());
        Json hall = {{"name", "Hall"}, {"components", Json::array()}, {"children", Json::array({doorway})}};
        if (hallController) hall["components"].push_back(controller());
        scene.add({{"name", "Home"},
                   {"components", Json::array({controller()})},
                   {"children", Json::array({hall})}});
        load();
    }
    // Reads the controller on `/Home`, so it follows the door only in a house built with neither
    // flag; a nearer controller would be driven instead.
    int door() const { return h->component<AnimationController>("/Home").getInt("MainDoor"); }
    // Frames until the door reads `value`.
    int until(int value) const {
        // The base name is needed because this overload hides the inherited `until`, and an
        // unqualified call with a lambda would not compile.
        return MissionPlay::until([&] { return door() == value; });
    }
};

TEST(MainDoorTest, TakesTheControllerOnItsObjectOrElseTheNearestAncestorWithOne) {
    const std::string doorway = "/Home/Hall/Doorway";
    const House far;
    // Addresses are compared, not values, since the controllers all start out alike.
    EXPECT_EQ(far.h->component<MainDoor>(doorway).MainDoorAnim.get(),
              &far.h->component<AnimationController>("/Home"));
    const House near(true);
    EXPECT_EQ(near.h->component<MainDoor>(doorway).MainDoorAnim.get(),
              &near.h->component<AnimationController>("/Home/Hall"));
    // All three levels hold a controller here, and the doorway's own one must win.
    const House own(true, true);
    EXPECT_EQ(own.h->component<MainDoor>(doorway).MainDoorAnim.get(),
              &own.h->component<AnimationController>(doorway));
}

TEST(MainDoorTest, ShowsItsValueWhileOccupiedAndClosesThreeSecondsAfterALeave) {
    House hall;
    hall.put("/Player", {0, 0, 0});
    hall.step();
    EXPECT_EQ(hall.door(), 3);
    hall.put("/Player", {0, 0, -20});
    hall.step();
    EXPECT_EQ(hall.door(), 3) << "still open just after the leave";
    EXPECT_EQ(hall.until(0), 150) << "closed 3 seconds (150 frames of 0.02 s) after the leave";
}

TEST(MainDoorTest, AnEarlierLeaveClosesTheDoorOnSomeoneWhoCameBackIn) {
    House hall;
    hall.put("/Player", {0, 0, 0});
    hall.step();
    hall.put("/Player", {0, 0, -20});
    // The first of these 50 steps carries the leave, so its close falls due on step 151. The
    // return below is step 51, leaving the 100 frames expected.
    hall.step(50);
    hall.put("/Player", {0, 0, 0}); // back in after 1 second
    hall.step();
    EXPECT_EQ(hall.door(), 3);
    EXPECT_EQ(hall.until(0), 100) << "the first leave's close still comes at 3 seconds";
    // 200 steps are 4 seconds, longer than the closing delay, so a reopening by the stay would
    // have had time to show.
    hall.step(200);
    EXPECT_EQ(hall.door(), 0) << "and nothing opens it while the player just stays";
}

TEST(MainDoorTest, OneOfTwoLeavingClosesTheDoorOnTheOther) {
    House hall;
    hall.put("/Player", {0, 0, 0});
    hall.put("/Car", {0, 0, 0});
    hall.step();
    // Only the car moves out; the player stays at the origin and neither cancels nor delays the
    // close.
    hall.put("/Car", {40, 0, -20});
    hall.step();
    EXPECT_EQ(hall.until(0), 150) << "closed although the player is still inside";
}

} // namespace
} // namespace paddock::test
