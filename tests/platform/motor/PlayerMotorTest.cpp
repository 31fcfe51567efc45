// The player's motor: the axes drive the body the driver names, at the same pace at every frame rate,
// only while the driver lets them through; solid colliders stop the body; a claim on the axes or a
// driver whose owner is gone leaves the body alone; the body the axes move is the one a claim holds or
// the driver names.
#include "platform/Engine.h"
#include "platform/motor/MotorTuning.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsBody.h"

#include <gtest/gtest.h>

#include <cmath>

namespace paddock {
namespace {

class Owner : public Behaviour {
public:
    static constexpr const char* className = "Owner";
    static void describe(ClassBuilder<Owner>&) {}
};

struct Rig {
    Engine engine;
    SceneObject& horse = engine.world().createObject("Horse");
    PhysicsBody& body = horse.addComponent<PhysicsBody>();
    SceneObject& level = engine.world().createObject("Level");
    Owner& owner = level.addComponent<Owner>();
    MotorDrive drive{&horse, true, false};

    Rig() {
        horse.addComponent<BoxCollider>().size = {1, 1.6f, 2.4f};
        engine.motor().setDriver(owner, [this] { return drive; });
    }
    void axes(float vertical, float horizontal) {
        engine.input().setAxis("Vertical", vertical);
        engine.input().setAxis("Horizontal", horizontal);
    }
    void run(float seconds, float fps) {
        const int frames = static_cast<int>(std::lround(seconds * fps));
        for (int i = 0; i < frames; ++i)
            engine.frame(1.0f / fps);
    }
    SceneObject& wall(Vec3 position, Vec3 size) {
        SceneObject& w = engine.world().createObject("Wall");
        w.localPosition = position;
        w.addComponent<BoxCollider>().size = size;
        return w;
    }
};

constexpr float kRates[] = {20, 30, 60, 144, 300};

TEST(PlayerMotorTest, FullForwardCoversTheSameGroundAtEveryFrameRate) {
    // Defaults: 5 units a second, reached at 20 units a second per second (a quarter second); drag 0.
    // The body moves in physics steps of 0.02 s, so every rate sees the same steps.
    float first = -1;
    for (const float fps : kRates) {
        Rig r;
        r.axes(1, 0);
        r.run(2.0f, fps);
        if (first < 0) first = r.horse.position().z;
        EXPECT_FLOAT_EQ(r.horse.position().z, first) << fps << " fps";
        EXPECT_NEAR(r.horse.position().z, 5.0f * 2.0f - 0.5f * 5.0f * 0.25f, 0.06f) << fps << " fps";
        EXPECT_NEAR(r.body.velocity.z, 5.0f, 1e-4) << fps << " fps";
        EXPECT_NEAR(r.horse.position().x, 0.0f, 1e-5) << fps << " fps";
    }
}

TEST(PlayerMotorTest, SteeringTurnsAtTheTurnRateAndSprintingIsFaster) {
    Rig r;
    MotorTuning& t = r.horse.addComponent<MotorTuning>();
    t.turnRate = 90;
    t.sprintSpeed = 8;
    r.axes(0, 1);
    r.run(1.0f, 60);
    EXPECT_NEAR(r.horse.eulerAngles().y, 90.0f, 1e-2) << "a positive turn carries +z towards +x";
    EXPECT_NEAR(glm::length(r.horse.position()), 0.0f, 1e-5) << "turning on the spot";
    r.drive.sprint = true;
    r.axes(1, 0);
    r.run(2.0f, 60);
    EXPECT_NEAR(r.body.velocity.x, 8.0f, 1e-4) << "forward is now +x, at sprint speed";
    r.axes(-1, 0);
    r.drive.sprint = false;
    r.run(2.0f, 60);
    EXPECT_NEAR(r.body.velocity.x, -5.0f, 1e-4) << "backwards";
}

TEST(PlayerMotorTest, AxesReachTheBodyOnlyWhileTheControlsAreLive) {
    Rig r;
    r.axes(1, 1);
    r.drive.controlsLive = false;
    r.run(1.0f, 60);
    EXPECT_EQ(r.horse.position(), Vec3(0.0f));
    EXPECT_EQ(r.horse.eulerAngles().y, 0.0f);
    r.drive.controlsLive = true;
    r.axes(1, 0);
    r.run(1.0f, 60);
    ASSERT_GT(r.body.velocity.z, 4.9f);
    r.drive.controlsLive = false; // the controls go while it runs: it brakes to a stop
    r.run(0.5f, 60);
    EXPECT_NEAR(glm::length(r.body.velocity), 0.0f, 1e-5);
}

TEST(PlayerMotorTest, NothingIsDrivenForAClaimOrAGoneOwnerOrAKinematicBody) {
    const struct {
        const char* name;
        void (*arrange)(Rig&);
    } cases[] = {
        {"axes claimed", [](Rig& r) { r.engine.motor().claimAxes(r.horse.addComponent<Owner>()); }},
        {"driver's owner removed", [](Rig& r) { r.engine.world().remove(r.level); }},
        {"kinematic body", [](Rig& r) { r.body.isKinematic = true; }},
        {"no body named", [](Rig& r) { r.drive.body = nullptr; }},
    };
    for (const auto& c : cases) {
        Rig r;
        c.arrange(r);
        r.axes(1, 1);
        r.run(1.0f, 60);
        EXPECT_EQ(r.horse.position(), Vec3(0.0f)) << c.name;
    }
    Rig released;
    Owner& claimant = released.horse.addComponent<Owner>();
    released.engine.motor().claimAxes(claimant);
    claimant.setEnabled(false); // a disabled claimant no longer holds the axes
    released.axes(1, 0);
    released.run(1.0f, 60);
    EXPECT_GT(released.horse.position().z, 1.0f);
}

TEST(PlayerMotorTest, TheAxesBodyIsTheClaimantsObjectElseTheDriversActiveBody) {
    Rig r;
    EXPECT_EQ(r.engine.motor().axesBody(), &r.horse);
    SceneObject& cart = r.engine.world().createObject("Cart");
    Owner& pull = cart.addComponent<Owner>();
    r.engine.motor().claimAxes(pull);
    EXPECT_EQ(r.engine.motor().axesBody(), &cart) << "the claim's object answers the stick";
    pull.setEnabled(false);
    EXPECT_EQ(r.engine.motor().axesBody(), &r.horse);
    r.horse.setActive(false);
    EXPECT_EQ(r.engine.motor().axesBody(), nullptr);
    r.horse.setActive(true);
    r.engine.world().remove(r.level);
    r.run(0.1f, 60);
    EXPECT_EQ(r.engine.motor().axesBody(), nullptr) << "the driver's owner is gone";
}

TEST(PlayerMotorTest, AFenceStopsTheBodyAndSteeringRoundItGetsPast) {
    for (const float fps : kRates) {
        Rig r;
        r.wall({0, 0.5f, 6}, {8, 1, 0.2f}); // a thin fence across the way, face at z = 5.9
        r.axes(1, 0);
        r.drive.sprint = true;
        r.run(4.0f, fps);
        EXPECT_NEAR(r.horse.position().z, 5.9f - 1.2f, 1e-3) << fps << " fps: stopped at the fence";
        EXPECT_NEAR(r.body.velocity.z, 0.0f, 1e-3) << fps;
        // Back off, turn right, go past the end of the fence, turn back and go on.
        r.axes(-1, 0);
        r.run(1.0f, fps);
        r.axes(0, 1);
        r.run(0.75f, fps); // 90 degrees at 120 a second
        r.axes(1, 0);
        r.run(1.0f, fps);
        r.axes(0, -1);
        r.run(0.75f, fps);
        r.axes(1, 0);
        r.run(1.5f, fps);
        EXPECT_GT(r.horse.position().z, 7.0f) << fps << " fps: past the fence";
        EXPECT_GT(r.horse.position().x, 4.5f) << fps;
    }
}

} // namespace
} // namespace paddock
