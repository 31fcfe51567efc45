// The camera rigs and effect switches on a small mission scene: the follow camera's geometric approach,
// billboards that turn once or every frame and fall back on the main camera, the arrow that follows a chain
// and keeps its direction with no checkpoint, the cutscene camera that always brings the main camera back,
// the house selector's groups and the environment swap; the arrow carried over the player, hidden while
// no checkpoint is active.
#include "level/LevelManager.h"
#include "mission/MissionScene.h"
#include "platform/components/Camera.h"
#include "platform/components/RenderShape.h"
#include "platform/scene/World.h"
#include "props/CameraFollow.h"
#include "props/cutSceneHazelens.h"

#include <gtest/gtest.h>

#include <cmath>

namespace paddock::test {
namespace {

// Degrees between an object's forward and the direction to `point`.
float facingOff(const SceneObject& o, const Vec3& point) {
    // `point` must differ from the object's position, as a zero vector can't be normalized. The
    // clamp is needed because rounding can push the dot product just past 1, where acos gives NaN.
    const Vec3 wanted = glm::normalize(point - o.position());
    return glm::degrees(std::acos(std::clamp(glm::dot(o.forward(), wanted), -1.0f, 1.0f)));
}

TEST(CameraFollowTest, ApproachesAStillTargetGeometricallyKeepingHeightAndRotation) {
    MissionPlay p;
    p.scene.add(object("Post", {10, 0, 4}));
    Json rig = object("Rig", {0, 7, 0},
                      Json::array({{{"type", "CameraFollow"}, {"target", ref("/Post")}, {"ZOffset", -5}}}));
    rig["rotation"] = {30, 0, 0};
    p.scene.add(rig);
    p.load(); // two frames: two physics steps
    // The goal is the target's x, the rig's own height, and the target's z plus ZOffset: 4 - 5 =
    // -1.
    const Vec3 goal(10, 7, -1);
    const Vec3 initialGap = goal - Vec3(0, 7, 0);
    // These are totals since the start, not increments. load() has already run 2 frames, so the
    // loop steps 0, 3, 15 and 40 frames.
    for (const int steps : {2, 5, 20, 60}) {
        p.step(steps - static_cast<int>(p.h->engine().time().frameCount()));
        const SceneObject& camera = p.h->object("/Rig");
        SCOPED_TRACE(steps);
        const Vec3 gap = goal - camera.position();
        // Each physics step leaves nine tenths of the gap. It starts at about 10.05, so 2 steps
        // leave 10.05 * 0.81 = 8.14 and 60 steps about 0.018.
        EXPECT_NEAR(glm::length(gap), glm::length(initialGap) * std::pow(0.9f, steps), 1e-4f);
        // The cross product is zero only while the gap keeps its first direction, so a path that
        // curves would show here.
        EXPECT_NEAR(glm::length(glm::cross(gap, initialGap)), 0, 1e-3f) << "straight at the goal";
        EXPECT_EQ(camera.position().y, 7);
        EXPECT_LT(angleBetween(camera.rotation(), quatFromEuler({30, 0, 0})), 0.05f);
    }
}

// The target and the first entry of otherTargets are both inactive, so the search has to pass over
// an inactive entry as well. "Ridden" at z 20 puts the goal at (0, 7, 15).
TEST(CameraFollowTest, AnInactiveTargetGivesWayToTheFirstActiveOtherTarget) {
    MissionPlay p;
    p.scene.add(object("Unridden", {10, 0, 4}, Json::array(), false));
    p.scene.add(object("Stabled", {-10, 0, 4}, Json::array(), false));
    p.scene.add(object("Ridden", {0, 0, 20}));
    p.scene.add(object("Rig", {0, 7, 0},
                       Json::array({{{"type", "CameraFollow"},
                                     {"target", ref("/Unridden")},
                                     {"otherTargets", Json::array({ref("/Stabled"), ref("/Ridden")})},
                                     {"ZOffset", -5}}})));
    p.load();
    p.step(60);
    // The rig starts 15 away and has taken 2 + 60 = 62 steps, which leaves about 0.022. Following
    // either inactive object would leave it far outside the tolerance.
    EXPECT_NEAR(glm::length(Vec3(0, 7, 15) - p.h->object("/Rig").position()), 15 * std::pow(0.9f, 62), 1e-3f);
}

// Three billboards at the origin with two cameras in directions a right angle apart, so facing the
// wrong camera gives an error of 90 degrees. "Default" names no camera and has to find the one
// tagged MainCamera.
struct Billboards : MissionPlay {
    Billboards() {
        scene.add(object("Cam", {0, 0, 10}, Json::array({{{"type", "Camera"}}})));
        Json main = object("Main", {-10, 0, 0}, Json::array({{{"type", "Camera"}}}));
        main["tag"] = "MainCamera";
        scene.add(main);
        scene.add(object("Once", {0, 0, 0},
                         Json::array({{{"type", "LookAtCamera"},
                                       {"lookAtCamera", {{"ref", "/Cam"}, {"component", "Camera"}}},
                                       {"lookOnlyOnAwake", true}}})));
        scene.add(object("Always", {0, 0, 0},
                         Json::array({{{"type", "LookAtCamera"},
                                       {"lookAtCamera", {{"ref", "/Cam"}, {"component", "Camera"}}}}})));
        scene.add(object("Default", {0, 0, 0}, Json::array({{{"type", "LookAtCamera"}}})));
        load();
    }
    const SceneObject& at(const std::string& path) const { return h->object(path); }
};

TEST(LookAtCameraTest, TurnsOnceOrEveryFrameAndDefaultsToTheMainCamera) {
    Billboards b;
    EXPECT_LT(facingOff(b.at("/Once"), {0, 0, 10}), 0.01f);
    EXPECT_LT(facingOff(b.at("/Always"), {0, 0, 10}), 0.01f);
    EXPECT_LT(facingOff(b.at("/Default"), {-10, 0, 0}), 0.01f) << "the camera tagged MainCamera";
    // The camera moves a quarter turn around the billboards, so "Always" has to turn by 90 degrees
    // while "Once" must still face the place the camera has left.
    b.put("/Cam", {10, 0, 0});
    b.step();
    EXPECT_LT(facingOff(b.at("/Always"), {10, 0, 0}), 0.01f) << "follows the moving camera";
    EXPECT_LT(facingOff(b.at("/Once"), {0, 0, 10}), 0.01f) << "turned at start only";
}

// A chain of three checkpoints that act by themselves when the player gets there, with an arrow
// standing 2 above the ground. From that height the true direction to a checkpoint 10 away runs
// about 11 degrees downwards, so the arrow has to tilt as well as turn.
struct Arrow : MissionPlay {
    Arrow() {
        scene.add(chain(
            "Route",
            {checkpoint("First", {0, 0, 10}, {{"checkPointType", "SetActive"}, {"AutoAction", true}}),
             checkpoint("Second", {10, 0, 0}, {{"checkPointType", "SetActive"}, {"AutoAction", true}}),
             checkpoint("Last", {-10, 0, 0}, {{"checkPointType", "SetActive"}, {"AutoAction", true}})}));
        scene.add(object("Arrow", {0, 2, 0}, Json::array({{{"type", "ArrowPointer"}}})));
        load();
    }
    float off(const Vec3& point) const { return facingOff(h->object("/Arrow"), point); }
};

TEST(ArrowPointerTest, FollowsTheChainAsItAdvances) {
    Arrow a;
    EXPECT_LT(a.off({0, 0, 10}), 0.01f);
    a.put("/Player", {0, 0, 10});
    a.step(2);
    // The finished checkpoint is gone from the scene, so the arrow can't go on using an object it
    // found earlier and has to pick up the next one.
    EXPECT_EQ(a.find("/Route/First"), nullptr);
    EXPECT_LT(a.off({10, 0, 0}), 0.01f) << "the second checkpoint, found by its tag";
    a.put("/Player", {10, 0, 0});
    a.step(2);
    EXPECT_LT(a.off({-10, 0, 0}), 0.01f);
    // Reaching the end of the chain leaves no later checkpoint to turn to, so the arrow must hold
    // this one.
    a.put("/Player", {-10, 0, 0});
    a.step(2);
    EXPECT_LT(a.off({-10, 0, 0}), 0.01f) << "the last checkpoint stays";
}

TEST(ArrowPointerTest, WithNoActiveCheckpointKeepsItsLastDirection) {
    Arrow a;
    const Quat before = a.h->object("/Arrow").rotation();
    // Hiding the chain's root makes its checkpoints inactive along with it. The arrow then has no
    // target, and must neither snap to a default rotation nor drift over the three frames.
    a.h->object("/Route").setActive(false);
    a.step(3);
    EXPECT_LT(angleBetween(a.h->object("/Arrow").rotation(), before), 1e-4f);
}

// The arrow as the game carries it: over what the player moves, pointing at the current checkpoint.
struct CarriedArrow : MissionPlay {
    // The side chain is added after "Route", so a search through the scene in order meets the main
    // chain's checkpoint first. The checkpoints have no AutoAction here, and the tests switch them
    // by hiding the chain's root.
    explicit CarriedArrow(bool sideCheckpoint = false) {
        scene.levelManager({{"Playervehicle", ref("/Car")}});
        scene.add(chain("Route", {checkpoint("First", {0, 0, 10}, {{"checkPointType", "SetActive"}})}));
        if (sideCheckpoint)
            scene.add(chain("Side", {checkpoint("Verge", {20, 0, 10}, {{"checkPointType", "Simple"}})}));
        Json arrow = object("Arrow", {0, 0, 0},
                            Json::array({{{"type", "ArrowOverPlayer"}, {"height", 3}},
                                         {{"type", "ArrowPointer"}},
                                         {{"type", "RenderShape"}, {"shape", "Cone"}}}));
        // The child has a shape of its own, so switching off the arrow's own RenderShape alone
        // would leave the shaft in view.
        arrow["children"] =
            Json::array({object("Shaft", {0, 0, -1}, Json::array({{{"type", "RenderShape"}}}))});
        scene.add(arrow);
        load();
    }
    const SceneObject& arrow() const { return h->object("/Arrow"); }
    // True only when both shapes are enabled; a false result tells that at least one is off, not
    // that both are.
    bool shown() const {
        return h->object("/Arrow").getComponent<RenderShape>()->enabled() &&
               h->object("/Arrow/Shaft").getComponent<RenderShape>()->enabled();
    }
};

TEST(ArrowOverPlayerTest, RidesOverTheHorseThenTheVehicleAndPointsAtTheCheckpoint) {
    CarriedArrow a;
    EXPECT_NEAR(glm::distance(a.arrow().position(), Vec3(-40, 3, -20)), 0, 1e-4f) << "over the horse";
    // The direction is measured from the arrow's new place above the horse. An aim worked out at
    // the origin, where the arrow was built, would be wrong here.
    EXPECT_LT(facingOff(a.arrow(), {0, 0, 10}), 0.01f) << "pointing from where it now stands";
    a.put("/Horse", {-30, 0, -10});
    a.step();
    EXPECT_NEAR(glm::distance(a.arrow().position(), Vec3(-30, 3, -10)), 0, 1e-4f) << "travels with it";
    EXPECT_LT(facingOff(a.arrow(), {0, 0, 10}), 0.01f);
    // The player's state decides what carries the arrow. With onRide it moves from the horse to
    // the level manager's Playervehicle, the car at (40, 0, -20), and keeps its height of 3.
    a.runner().SetPlayerState(PlayerState::onRide);
    a.step();
    EXPECT_NEAR(glm::distance(a.arrow().position(), Vec3(40, 3, -20)), 0, 1e-4f) << "over the vehicle driven";
    EXPECT_TRUE(a.shown());
}

TEST(ArrowOverPlayerTest, HidesItsShapesWhileNoCheckpointIsActive) {
    CarriedArrow a;
    EXPECT_TRUE(a.shown());
    // Only the checkpoints go; the arrow's object stays active. It has to keep running while its
    // shapes are off, or it could not show them again when the chain returns.
    a.h->object("/Route").setActive(false);
    a.step();
    EXPECT_FALSE(a.shown());
    a.h->object("/Route").setActive(true);
    a.step(2);
    EXPECT_TRUE(a.shown()) << "back with the checkpoint";
}

TEST(ArrowOverPlayerTest, HidesWhileACutsceneCameraIsShown) {
    CarriedArrow a;
    World& world = a.h->engine().world();
    // These objects are made after the scene has loaded. "Lens" is a child of the rig that has
    // CameraFollow, so the follow camera is recognised through its parent and not by a component
    // on the camera itself.
    SceneObject& rig = world.createObject("Rig");
    rig.addComponent<CameraFollow>().target = &a.h->object("/Horse");
    world.createObject("Lens", &rig).addComponent<Camera>();
    a.step();
    EXPECT_TRUE(a.shown()) << "seen through the follow camera";
    SceneObject& cutscene = world.createObject("Cutscene");
    // The higher depth puts this camera in front of the follow camera, and there is no
    // CameraFollow on it or above it.
    cutscene.addComponent<Camera>().depth = 1;
    a.step();
    EXPECT_FALSE(a.shown()) << "the cutscene camera is shown";
    // Nothing else changes, so the arrow must come back just because the follow camera is the one
    // shown again.
    cutscene.setActive(false);
    a.step();
    EXPECT_TRUE(a.shown());
}

TEST(ArrowOverPlayerTest, BesideALoneCheckpointItShowsTheWayItPoints) {
    // A lone checkpoint beside the chain (a verge to keep off) comes later in the scene: the arrow
    // points at the chain's checkpoint, the first one tagged, and is drawn pointing there.
    CarriedArrow a(true);
    EXPECT_TRUE(a.shown());
    EXPECT_LT(facingOff(a.arrow(), {0, 0, 10}), 0.01f);
    // With the chain hidden, the side checkpoint is the only active one, so the arrow stays in
    // view and turns from (0, 0, 10) to (20, 0, 10).
    a.h->object("/Route").setActive(false);
    a.step();
    EXPECT_TRUE(a.shown());
    EXPECT_LT(facingOff(a.arrow(), {20, 0, 10}), 0.01f) << "then at the one left";
}

// A checkpoint that shows the "Dream" camera for 1 second, and a "Wake" object that ends the
// effect. Both start inactive, since their behaviours act once they are switched on; a test turns
// "Wake" on itself.
struct Cutscene : MissionPlay {
    Cutscene() {
        Json main = object("MainCam", {0, 5, -5}, Json::array({{{"type", "Camera"}}}));
        main["tag"] = "MainCamera";
        scene.add(main);
        scene.add(object(
            "Dream", {0, 3, 0},
            Json::array({{{"type", "Camera"}}, {{"type", "cutSceneHazelens"}, {"mainCam", ref("/MainCam")}}}),
            false));
        scene.add(object("Wake", {0, 0, 0}, Json::array({{{"type", "dayDreamOFF"}}}), false));
        scene.add(chain("Route", {checkpoint("Show", {0, 0, 10},
                                             {{"checkPointType", "Cutscene"},
                                              {"AutoAction", true},
                                              {"inGameCutScene", ref("/Dream")},
                                              {"waitTime", 1}}),
                                  checkpoint("After", {10, 0, 0}, Json::object())}));
        load();
    }
    // The effect is kept by the engine and not by the cutscene's camera, which is why it can
    // outlast that camera.
    bool drunk() const { return h->engine().cameraEffect().drunk(); }
    bool mainCamOn() const { return h->object("/MainCam").activeSelf(); }
};

TEST(cutSceneHazelensTest, TheCutsceneEndingBringsTheMainCameraBackAndLeavesTheEffectOn) {
    Cutscene c;
    // Without this the main camera would be on all along, and the later check that it came back
    // would prove nothing.
    c.h->object("/MainCam").setActive(false); // the cutscene has the screen
    c.put("/Player", {0, 0, 10});
    c.step(2);
    EXPECT_TRUE(c.h->object("/Dream").activeSelf());
    EXPECT_TRUE(c.drunk()) << "on when the cutscene camera starts";
    EXPECT_FALSE(c.mainCamOn());
    // The waitTime of 1 s is 50 frames of 0.02 s, so the cutscene has ended by the time these have
    // run.
    c.step(50);
    EXPECT_FALSE(c.h->object("/Dream").activeSelf());
    EXPECT_TRUE(c.mainCamOn());
    EXPECT_TRUE(c.drunk()) << "the cutscene camera does not switch it off";
    c.h->object("/Wake").setActive(true);
    c.step();
    EXPECT_FALSE(c.drunk()) << "dayDreamOFF does";
}

// Two ways to cut the scene short: hiding the whole camera object, or disabling only the behaviour
// on it. Either one must restore the main camera, or the player would be left without a view.
TEST(cutSceneHazelensTest, SkippingOrDisablingTheCutsceneAlsoBringsTheMainCameraBack) {
    for (const bool disableOnly : {false, true}) {
        SCOPED_TRACE(disableOnly ? "behaviour disabled" : "camera deactivated");
        Cutscene c;
        // Opened directly and not through the checkpoint, so no wait time is running that could
        // restore the main camera instead.
        c.h->object("/Dream").setActive(true);
        c.step();
        c.h->object("/MainCam").setActive(false);
        SceneObject& dream = c.h->object("/Dream");
        if (disableOnly)
            dream.getComponent<cutSceneHazelens>()->setEnabled(false);
        else
            dream.setActive(false);
        // No frame is run after the switch, so the main camera has to be back before setActive or
        // setEnabled returns.
        EXPECT_TRUE(c.mainCamOn());
    }
}

// Keys 1 to 12 fall into groups of four, and the house shown is (key - 1) / 4: key 8 gives 7 / 4 =
// 1, key 9 gives 2. The cases sit on the edges of the groups. Key 0 matters because -1 / 4 is cut
// to 0 in C++, so that formula alone would show house A for it.
TEST(changehouseTest, ShowsTheGroupsHouseAndLeavesOtherLevelsAsPlaced) {
    struct Case {
        int key;
        int shown; // -1: all three stay as placed (all shown)
    };
    const Case cases[] = {{1, 0}, {4, 0}, {5, 1}, {8, 1}, {9, 2}, {12, 2}, {13, -1}, {0, -1}, {-3, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        MissionScene scene;
        scene.add({{"name", "Houses"},
                   {"components", Json::array({{{"type", "changehouse"},
                                                {"houses", Json::array({ref("/Houses/A"), ref("/Houses/B"),
                                                                        ref("/Houses/C")})}}})},
                   {"children",
                    Json::array({object("A", {0, 0, 0}), object("B", {0, 0, 0}), object("C", {0, 0, 0})})}});
        SceneHarness& h = scene.load();
        // The key has to be stored before the frame below runs, since the houses are checked right
        // after that one frame.
        h.engine().store().setInt("key", c.key);
        h.frames(1);
        const char* names[] = {"A", "B", "C"};
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(h.object(std::string("/Houses/") + names[i]).activeSelf(), c.shown < 0 || c.shown == i)
                << names[i];
    }
}

TEST(changehouseTest, AShortListSwitchesWhatItHas) {
    MissionScene scene;
    scene.add({{"name", "Houses"},
               {"components",
                Json::array({{{"type", "changehouse"}, {"houses", Json::array({ref("/Houses/A")})}}})},
               {"children", Json::array({object("A", {0, 0, 0}, Json::array(), false)})}});
    SceneHarness& h = scene.load();
    // Key 9 asks for entry 2 of a list with one entry. A is placed hidden and must stay so, and
    // the missing entries must not be touched.
    h.engine().store().setInt("key", 9);
    h.frames(1);
    EXPECT_FALSE(h.object("/Houses/A").activeSelf()) << "entry 0 hidden; entry 2 is missing and skipped";
}

// A trigger volume at the origin that trades "Old" for "New". swapped() wants both halves done, so
// hiding one without showing the other doesn't count.
struct Swap : MissionPlay {
    Swap() {
        scene.add(object("Old", {0, 0, 0}));
        scene.add(object("New", {0, 0, 0}, Json::array(), false));
        scene.add(
            volume("Gate", {0, 0, 0}, {{"type", "changeenv"}, {"env1", ref("/Old")}, {"env2", ref("/New")}}));
        load();
    }
    bool swapped() const { return !h->object("/Old").activeSelf() && h->object("/New").activeSelf(); }
};

TEST(changeenvTest, ThePlayerOrTheVehicleSwapsTheEnvironmentHalfASecondLater) {
    for (const char* who : {"/Player", "/Car"}) {
        SCOPED_TRACE(who);
        // A new scene for each visitor, because the first swap would already have changed the
        // environment for the second.
        Swap s;
        s.put(who, {0, 0, 0});
        // This frame lets the volume notice the visitor; the 25 frames counted next are the delay
        // alone, 0.5 / 0.02.
        s.step();
        EXPECT_EQ(s.until([&] { return s.swapped(); }), 25) << "0.5 s of 0.02 s frames";
    }
}

TEST(changeenvTest, OtherCollidersSwapNothing) {
    Swap s;
    // The horse is made active first so that it really stands in the volume. The 60 frames are 1.2
    // s, more than twice the delay, so a late swap would be seen too.
    s.h->object("/Horse").setActive(true);
    s.put("/Horse", {0, 0, 0});
    s.step(60);
    EXPECT_FALSE(s.swapped());
}

} // namespace
} // namespace paddock::test
