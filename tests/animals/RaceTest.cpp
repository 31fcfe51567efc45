// Race pieces: the rival slides at the one active marker without turning, not at all with MoveSpeed 0
// or with no marker left, and a frozen body does not stop it; markers react to rivals only; the stop
// zone freezes a rival's body and plays its idle look, and skips what a rival lacks; the destination
// logs every arrival by name.
#include "animals/race.h"
#include "AnimalsRig.h"
#include "animals/RaceDestination.h"
#include "animals/active_next_chkpoint.h"
#include "animals/on_race_start.h"
#include "animals/stop_racer.h"

#include <gtest/gtest.h>

namespace paddock::test {
namespace {

struct RaceRig : AnimalsRig {
    SceneObject& rival = mover("Rival", {0, 0, 0}, "racer");
    race& run = rival.addComponent<race>();
    SceneObject& first = marker("First", {0, 0, 10}, 0, true);
    SceneObject& second = marker("Second", {10, 0, 10}, 90, false);
    SceneObject& end = object("End", {10, 0, 20});

    RaceRig() {
        run.MoveSpeed = 5;
        first.getComponent<active_next_chkpoint>()->next_chk_pint = &second;
        second.getComponent<active_next_chkpoint>()->next_chk_pint = &end;
        end.setActive(false);
    }
    SceneObject& marker(const char* name, Vec3 at, float yaw, bool active) {
        SceneObject& m = object(name, at, "checkpoint");
        m.setEulerAngles({0, yaw, 0});
        volume(m, Vec3(1.0f));
        m.addComponent<active_next_chkpoint>();
        m.setActive(active);
        return m;
    }
};

TEST(RaceTest, TheRivalRunsTheRouteAndIsTurnedOnlyByTheMarkers) {
    RaceRig r;
    r.frames(50); // one second: 5 units towards the first marker
    EXPECT_NEAR(r.rival.position().z, 5.0f, 1e-3);
    EXPECT_EQ(r.rival.eulerAngles().y, 0.0f);
    r.frames(60);
    EXPECT_FALSE(r.first.activeSelf());
    EXPECT_TRUE(r.second.activeSelf());
    EXPECT_NEAR(r.rival.eulerAngles().y, 90.0f, 1e-3) << "given the next marker's rotation on entry";
    r.frames(200);
    EXPECT_FALSE(r.second.activeSelf());
    EXPECT_TRUE(r.end.activeSelf());
    const Vec3 stood = r.rival.position();
    r.frames(50);
    EXPECT_EQ(r.rival.position(), stood) << "the end is not a marker: no target, no run";
}

TEST(RaceTest, ZeroSpeedNeverMovesAndAFrozenBodyDoesNotStopTheRun) {
    RaceRig still;
    still.run.MoveSpeed = 0;
    still.frames(50);
    EXPECT_EQ(still.rival.position(), Vec3(0.0f));

    RaceRig frozen;
    frozen.rival.getComponent<PhysicsBody>()->freezeAll();
    frozen.frames(50);
    EXPECT_NEAR(frozen.rival.position().z, 5.0f, 1e-3);
}

TEST(RaceTest, MarkersAndTheStartReactToTheirOwnKindOnly) {
    RaceRig r;
    r.run.MoveSpeed = 0;
    SceneObject& horse = r.mover("Horse", {50, 0, 0}, "Animal");
    SceneObject& zone = r.object("Start", {50, 0, 0});
    r.volume(zone);
    on_race_start& start = zone.addComponent<on_race_start>();
    SceneObject& standing = r.object("Standing");
    SceneObject& running = r.object("Running");
    running.setActive(false);
    start.dummy = &standing;
    start.racer = &running;
    r.frames(1);
    EXPECT_FALSE(standing.activeSelf());
    EXPECT_TRUE(running.activeSelf());
    horse.setPosition(r.first.position()); // the player's horse passes markers freely
    r.frames(1);
    EXPECT_TRUE(r.first.activeSelf());
}

TEST(RaceTest, TheStopZoneFreezesARivalAndSkipsWhatItLacks) {
    AnimalsRig r;
    SceneObject& zone = r.object("Stop");
    r.volume(zone);
    zone.addComponent<stop_racer>();
    SceneObject& bare = r.object("Bare", {0, 0, 0}, "racer"); // no body, no controller
    r.volume(bare, Vec3(1.0f));
    SceneObject& rival = r.mover("Rival", {0, 0, 0}, "racer");
    auto& controller = rival.addComponent<AnimationController>();
    r.frames(1);
    const PhysicsBody& body = *rival.getComponent<PhysicsBody>();
    EXPECT_EQ(body.freezePosition, (AxisFlags{true, true, true}));
    EXPECT_TRUE(body.freezeRotation);
    EXPECT_EQ(controller.stateOn(0), "H_Idle03_Look");
}

TEST(RaceTest, TheDestinationLogsEveryArrival) {
    AnimalsRig r;
    SceneObject& goal = r.object("Goal");
    r.volume(goal);
    goal.addComponent<RaceDestination>(); // no level runner here: nothing to fail
    SceneObject& rival = r.mover("Mare", {0, 0, 0}, "Rival");
    r.frames(1);
    rival.setPosition({9, 0, 0});
    r.frames(1);
    rival.setPosition({0, 0, 0});
    r.frames(1);
    EXPECT_EQ(r.engine.log().lines(), (std::vector<std::string>{"Mare", "Mare"}));
}

} // namespace
} // namespace paddock::test
