// The one-rule motion props on a small scene: turning towards a target at 15 radians a second (and only
// partly, once, for changeRotationOnce), spinning per frame or per second, timed self-removal, and the
// projectile that goes after its life time or at once on its first contact.
#include "mission/MissionScene.h"
#include "platform/scene/World.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>

namespace paddock::test {
namespace {

// Rounding can push the dot product of two unit vectors just past 1, where `acos` gives NaN, so it
// is clamped first. Neither vector may have zero length. The result lies between 0 and pi.
float radiansBetween(const Vec3& a, const Vec3& b) {
    return std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f));
}

TEST(changeRotationOnceTest, ATargetStraightBehindTurnsOnlyAFifteenthOfARadianPerFrameHundredth) {
    MissionScene scene;
    scene.add(object("Vane", {0, 0, 0}));
    scene.add(object("Behind", {0, 0, -10}));
    scene.add(object(
        "Turner", {5, 0, 5},
        Json::array(
            {{{"type", "changeRotationOnce"}, {"myObj", ref("/Vane")}, {"myTarget", ref("/Behind")}}})));
    SceneHarness& h = scene.load();
    // One frame allows 15 x 0.02 = 0.3 radians of the pi needed to face the target.
    h.frames(1, 0.02f);
    const Vec3 forward = h.object("/Vane").forward();
    EXPECT_NEAR(radiansBetween(kForward, forward), 0.3f, 1e-4f) << "15 x 0.02 radians, not a full turn";
    // With the target exactly opposite, a turn over the top would be just as short as one to the
    // side; a `y` of 0 shows that the vane turned sideways.
    EXPECT_NEAR(forward.y, 0, 1e-6f) << "level";
    // Had the rule kept running, ten more frames would have added up to 3 radians.
    h.frames(10, 0.02f);
    EXPECT_NEAR(radiansBetween(kForward, h.object("/Vane").forward()), 0.3f, 1e-4f) << "once only";
}

TEST(rotateTowardsTest, TurnsFifteenRadiansASecondWhateverTheFrameTime) {
    for (const float dt : {1.0f / 20, 1.0f / 60, 1.0f / 300}) {
        SCOPED_TRACE(dt);
        MissionScene scene;
        scene.add(object("Head", {0, 0, 0},
                         Json::array({{{"type", "rotateTowards"}, {"targetPos", ref("/Feed")}}})));
        scene.add(object("Feed", {10, 0, 0}));
        SceneHarness& h = scene.load();
        // Rounds to 1, 4 and 18 frames for the three frame times, which turn 0.75, 1.0 and 0.9
        // radians. All stay short of the quarter turn (about 1.57) to the target, so the speed is
        // measured before the turn ends.
        const int frames = static_cast<int>(std::lround(0.06f / dt));
        h.frames(frames, dt);
        EXPECT_NEAR(radiansBetween(kForward, h.object("/Head").forward()), 15 * dt * frames, 1e-3f);
        // Another 0.2 seconds allows 3 radians, far more than is left, so this also shows that the
        // turn stops at the target and does not overshoot.
        h.frames(static_cast<int>(std::lround(0.2f / dt)), dt);
        EXPECT_NEAR(radiansBetween(kRight, h.object("/Head").forward()), 0, 1e-3f) << "and then faces it";
    }
}

TEST(rotationTest, SpinsPerFrameSoFasterAtHigherFrameRates) {
    struct Case {
        int fps;
        float degreesPerSecond;
    };
    // Both rates come from the same 1.5 degrees per frame: 30 x 1.5 = 45 and 60 x 1.5 = 90. Ten
    // frames therefore give 15 degrees and twenty give 30.
    for (const Case c : {Case{30, 45}, Case{60, 90}}) {
        SCOPED_TRACE(c.fps);
        MissionScene scene;
        scene.add(object("Fan", {0, 3, 0}, Json::array({{{"type", "rotation"}}})));
        SceneHarness& h = scene.load();
        h.frames(c.fps / 3, 1.0f / static_cast<float>(c.fps)); // a third of a second
        // The object starts unrotated, so its angle from the identity quaternion is the whole spin
        // so far.
        EXPECT_NEAR(angleBetween(h.object("/Fan").rotation(), Quat(1, 0, 0, 0)), c.degreesPerSecond / 3,
                    0.01f);
        EXPECT_NEAR(h.object("/Fan").up().y, 1, 1e-6f) << "about its own up axis";
    }
}

TEST(revolveinggTest, TurnsItsRectangleInDegreesPerSecond) {
    for (const float dt : {1.0f / 20, 1.0f / 144}) {
        SCOPED_TRACE(dt);
        MissionScene scene;
        scene.add(object("Badge", {0, 0, 0},
                         Json::array({{{"type", "RectTransform"}}, {{"type", "revolveingg"}}})));
        SceneHarness& h = scene.load();
        // Half a second at 200 degrees a second is 100 at either frame time; a fixed step per
        // frame would give different totals.
        h.seconds(0.5f, dt);
        EXPECT_NEAR(h.component<RectTransform>("/Badge").rotation(), 100, 0.01f) << "200 a second by default";
    }
}

TEST(LookatTest, RemovesItsObjectAfterItsTime) {
    MissionScene scene;
    scene.add(object("Hint", {0, 0, 0}, Json::array({{{"type", "Lookat"}, {"destroytime", 2}}})));
    SceneHarness& h = scene.load();
    // 99 frames are 1.98 seconds and the two more below make 2.02, so the checks stand one frame
    // either side of the 2 second limit.
    h.frames(99, 0.02f);
    EXPECT_NE(h.engine().world().find("/Hint"), nullptr);
    h.frames(2, 0.02f);
    EXPECT_EQ(h.engine().world().find("/Hint"), nullptr) << "gone 2 seconds after it started";
}

Json bullet(std::vector<float> velocity, float lifeTime) {
    return object("Bullet", {0, 1, 0},
                  Json::array({{{"type", "PhysicsBody"}, {"velocity", velocity}},
                               {{"type", "SphereCollider"}, {"radius", 0.25}},
                               {{"type", "Bullet"}, {"lifeTime", lifeTime}}}));
}

TEST(BulletTest, GoesAfterItsLifeTime) {
    MissionScene scene;
    // With no velocity and nothing else to touch, only the life time can remove it: 0.5 seconds is
    // 25 frames, and it must be gone by frame 27.
    scene.add(bullet({0, 0, 0}, 0.5f));
    SceneHarness& h = scene.load();
    h.frames(25, 0.02f);
    EXPECT_NE(h.engine().world().find("/Bullet"), nullptr);
    h.frames(2, 0.02f);
    EXPECT_EQ(h.engine().world().find("/Bullet"), nullptr);
}

TEST(BulletTest, GoesAtOnceOnItsFirstContactAndTheLaterRemovalFindsNothing) {
    MissionScene scene;
    // It moves 10 x 0.02 = 0.2 a step. The wall's near face is at 3 - 0.25 = 2.75, and the
    // bullet's front reaches 2.65 after 12 steps and 2.85 after 13.
    scene.add(bullet({0, 0, 10}, 1.0f));
    // Two walls met in the same step: still one removal.
    scene.add(object("Wall", {0, 1, 3}, Json::array({{{"type", "BoxCollider"}, {"size", {4, 4, 0.5}}}})));
    scene.add(object("Post", {0, 1, 3.2f}, Json::array({{{"type", "BoxCollider"}, {"size", {1, 1, 0.5}}}})));
    SceneHarness& h = scene.load();
    World& world = h.engine().world();
    const std::size_t objects = world.objectCount();
    int frames = 0;
    // The cap ends the loop even if the bullet never goes. The life time alone would take about 50
    // frames, so a count of 13 can only come from the contact.
    while (world.find("/Bullet") && frames < 100) {
        h.frames(1, 0.02f);
        ++frames;
    }
    EXPECT_EQ(frames, 13) << "at z 2.6 after 13 steps, where it first overlaps the wall";
    EXPECT_EQ(world.objectCount(), objects - 1);
    // The timed removal has fallen due by now, and the unchanged object count shows that it took
    // nothing else with it.
    h.frames(60, 0.02f); // past the life time
    EXPECT_EQ(world.objectCount(), objects - 1);
    EXPECT_NE(world.find("/Wall"), nullptr);
    EXPECT_NE(world.find("/Post"), nullptr);
}

} // namespace
} // namespace paddock::test
