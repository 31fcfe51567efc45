// Navigation agents on a mesh built from walkable and obstacle boxes: walking around a wall and never
// through it, remaining distance along the path, off-mesh destinations, unreachable destinations, and the
// mesh rebuilt when ground is switched on.
#include "platform/Engine.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavMeshBuild.h"
#include "platform/navigation/NavVolumes.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace paddock {
namespace {

// The tests build a small world in NavScene, give one agent a destination and step the engine
// frame by frame, reading the agent's fields and position in between. Setting a destination only
// files a request: the next frame plans the path and takes the first step along it, so results are
// read after at least one frame. The agent writes the point it really heads for back into its
// destination field, which several tests compare with what they asked for. Frames last kStep
// seconds, so the distance walked is speed times kStep times the number of frames.
constexpr float kStep = 0.02f; // one physics step a frame

struct NavScene {
    Engine engine;

    // A box whose top face is at `top`.
    SceneObject& ground(const std::string& name, Vec3 center, Vec3 size, float top = 0) {
        // Only x and z of the centre are used; the height comes from `top`. With size.y 1 and top
        // 0 the object sits at y = -0.5, so its top face is at 0.
        SceneObject& o = engine.world().createObject(name);
        o.setPosition({center.x, top - size.y * 0.5f, center.z});
        Walkable& w = o.addComponent<Walkable>();
        w.size = size;
        return o;
    }
    Obstacle& wall(const std::string& name, Vec3 center, Vec3 size) {
        SceneObject& o = engine.world().createObject(name);
        // Unlike ground(), the centre is used as given: a wall 2 high needs y = 1 to stand on
        // ground whose top is 0.
        o.setPosition(center);
        Obstacle& w = o.addComponent<Obstacle>();
        w.size = size;
        return w;
    }
    NavAgent& agent(const std::string& name, Vec3 at, float speed = 3.0f) {
        SceneObject& o = engine.world().createObject(name);
        o.setPosition(at);
        NavAgent& a = o.addComponent<NavAgent>();
        a.speed = speed;
        return a;
    }
    NavigationWorld& nav() { return engine.navigation(); }
    // Counts lines equal to the whole text; a longer line that merely contains it does not count.
    int logCount(const std::string& line) {
        int n = 0;
        for (const auto& l : engine.log().lines())
            n += l == line;
        return n;
    }
};

// Tests the footprint only. The point is turned into the box's own axes so a rotated obstacle
// works too, and height is ignored because a walker's position is at its feet. The comparison is
// strict, so a point exactly on a face is outside.
bool inside(const Obstacle& o, const Vec3& p) {
    const NavBox b = o.box();
    const Vec3 d = glm::inverse(b.rotation) * (p - b.center);
    return std::fabs(d.x) < b.halfExtents.x && std::fabs(d.z) < b.halfExtents.z;
}

TEST(NavigationTest, AWalkerGoesAroundAWallAndNeverThroughIt) {
    NavScene s;
    s.ground("Ground", {0, 0, 0}, {20, 1, 20});
    // The wall spans x from -6 to 6 on ground reaching from -10 to 10, leaving a gap at each end.
    // Even a walker without width needs about 7.5 + 1 + 7.5 = 16 units to get round, so the limit
    // of 14 used below has slack.
    const Obstacle& wall = s.wall("Wall", {0, 1, 0}, {12, 2, 1});
    const Obstacle& post = s.wall("Post", {7, 1, -4}, {1, 2, 1});
    NavAgent& a = s.agent("Walker", {0, 0, -5});
    s.engine.frame(kStep);
    a.setDestination({0, 0, 5});
    EXPECT_TRUE(a.pathPending) << "planned at the next physics step";
    s.engine.frame(kStep);
    EXPECT_FALSE(a.pathPending);
    EXPECT_GT(a.remainingDistance, 14.0f) << "along the path around the wall, not the straight 10";

    int steps = 0;
    float walked = 0;
    Vec3 last = a.object().position();
    // A walker covers 0.06 a step, so 1000 steps allow 60 units, far more than the detour. One
    // that gets stuck still ends the loop and then fails the distance check after it.
    for (; steps < 1000 && !(a.remainingDistance < 0.01f && !a.pathPending); ++steps) {
        s.engine.frame(kStep);
        const Vec3 p = a.object().position();
        ASSERT_TRUE(s.nav().onMesh(p)) << "step " << steps << " at " << toLogText(p);
        ASSERT_FALSE(inside(wall, p)) << "step " << steps << " at " << toLogText(p);
        ASSERT_FALSE(inside(post, p)) << "step " << steps << " at " << toLogText(p);
        const float moved = distance(p, last);
        ASSERT_LE(moved, a.speed * kStep + 1e-4f) << "never faster than its speed";
        walked += moved;
        last = p;
    }
    EXPECT_LT(distance(a.object().position(), {0, 0, 5}), 0.05f);
    EXPECT_GT(walked, 14.0f);
    EXPECT_EQ(a.velocity, Vec3(0.0f)) << "standing once there";
}

TEST(NavigationTest, VelocityIsTheSpeedAlongTheFirstLeg) {
    NavScene s;
    s.ground("Ground", {0, 0, 0}, {20, 1, 20});
    NavAgent& a = s.agent("Walker", {-5, 0, 0}, 2.0f);
    a.setDestination({5, 0, 0});
    s.engine.frame(kStep);
    s.engine.frame(kStep);
    EXPECT_NEAR(a.velocity.x, 2.0f, 1e-3f);
    EXPECT_NEAR(a.velocity.z, 0.0f, 1e-3f);
    // Both frames walk, the planning one included: 10 - 2 * 0.04 = 9.92.
    EXPECT_NEAR(a.remainingDistance, 10.0f - 2 * 2.0f * kStep, 1e-3f);
}

TEST(NavigationTest, AnOffMeshDestinationGoesToTheNearestPointOnTheMesh) {
    NavScene s;
    s.ground("Ground", {0, 0, 0}, {10, 1, 10});
    NavAgent& a = s.agent("Walker", {0, 0, 0});
    a.setDestination({30, 3, 0});
    s.engine.frame(kStep);
    // The mesh stops one agent radius short of the ground's edge at x = 5, so that is the nearest
    // point to x = 30.
    const float edge = 5.0f - s.nav().settings().agentRadius;
    EXPECT_NEAR(a.destination.x, edge, 0.25f);
    EXPECT_NEAR(a.destination.y, 0.0f, 0.06f);
    EXPECT_NEAR(a.destination.z, 0.0f, 0.25f);
    EXPECT_NEAR(a.remainingDistance, distance(a.object().position(), a.destination), 1e-3f);
}

TEST(NavigationTest, AnUnreachableDestinationLeavesTheAgentStandingAndIsLoggedOnce) {
    NavScene s;
    s.ground("Near", {0, 0, 0}, {6, 1, 6});
    // Near ends at x = 3 and Far begins at x = 17, so no walkable ground joins them. Far still has
    // mesh of its own, which makes the destination valid but unreachable.
    s.ground("Far", {20, 0, 0}, {6, 1, 6});
    NavAgent& a = s.agent("Walker", {0, 0, 0});
    // The same request is made three times, so a message logged per request would be counted three
    // times below.
    for (int i = 0; i < 3; ++i) {
        a.setDestination({20, 0, 0});
        s.engine.frame(kStep);
        s.engine.frame(kStep);
    }
    EXPECT_LT(distance(a.object().position(), {0, 0, 0}), 0.06f) << "stood still";
    EXPECT_EQ(a.velocity, Vec3(0.0f));
    EXPECT_GE(a.remainingDistance, 19.0f);
    EXPECT_EQ(s.logCount("NavAgent /Walker: no path to " + toLogText(a.destination)), 1);
    a.setDestination({1, 0, 1});
    s.engine.frame(kStep);
    s.engine.frame(kStep);
    EXPECT_TRUE(a.hasPath()) << "a reachable destination is walked again";
}

TEST(NavigationTest, GroundSwitchedOnRebuildsTheMeshAndAgentsWalkOnIt) {
    NavScene s;
    s.ground("Yard", {0, 0, 0}, {10, 1, 10});
    SceneObject& extra = s.ground("Meadow", {10, 0, 0}, {10, 1, 10});
    extra.setActive(false);
    NavAgent& a = s.agent("Walker", {0, 0, 0});
    a.setDestination({12, 0, 0});
    s.engine.frame(kStep);
    const int builds = s.nav().buildCount();
    EXPECT_LT(a.destination.x, 5.0f) << "the meadow is not ground yet";
    // No new destination is set here. The agent must have kept the original x = 12, although its
    // destination field was pulled back to the yard while the meadow was off.
    extra.setActive(true);
    s.engine.frame(kStep);
    EXPECT_EQ(s.nav().buildCount(), builds + 1);
    EXPECT_NEAR(a.destination.x, 12.0f, 0.05f) << "the request is planned again on the new mesh";
    s.engine.frame(kStep);
    EXPECT_TRUE(a.hasPath());
    EXPECT_FALSE(s.nav().meshTriangles().empty());
}

TEST(NavigationTest, AnAgentPutElsewhereWalksOnFromThere) {
    NavScene s;
    s.ground("Ground", {0, 0, 0}, {20, 1, 20});
    NavAgent& a = s.agent("Walker", {-5, 0, 0});
    a.setDestination({5, 0, 0});
    s.engine.frame(kStep);
    s.engine.frame(kStep);
    // From here the destination lies 5 units away along z, so a path left over from the old place
    // would show up as velocity along x.
    a.object().setPosition({5, 0, -5});
    s.engine.frame(kStep);
    s.engine.frame(kStep);
    EXPECT_NEAR(a.remainingDistance, 5.0f - 2 * 3.0f * kStep, 0.01f) << "replanned and walked at once";
    EXPECT_NEAR(a.velocity.z, 3.0f, 1e-3f);
}

TEST(NavigationTest, BoxesOutsideTheBuildLimitsBuildNoMeshAndNeverReachRecast) {
    const float limit = NavMeshLimits::kMaxCoordinate;
    const float nan = std::nanf("");
    struct Case {
        const char* what;
        NavBox ground;
        NavBox obstacle;
        bool builds;
    };
    const NavBox plain{{0, -0.5f, 0}, {10, 0.5f, 10}};
    const Case cases[] = {
        {"plain ground", plain, {{0, 0, 0}, {1, 1, 1}}, true},
        {"ground at the limit", {{limit - 20, -0.5f, 0}, {10, 0.5f, 10}}, {{0, 0, 0}, {1, 1, 1}}, true},
        {"ground spanning the whole range",
         {{0, -0.5f, 0}, {limit, 0.5f, limit}},
         {{0, 0, 0}, {1, 1, 1}},
         true},
        {"ground 1e7 m away", {{1e7f, -0.5f, 0}, {10, 0.5f, 10}}, {{0, 0, 0}, {1, 1, 1}}, false},
        {"ground 1e9 m down", {{0, -1e9f, 0}, {10, 0.5f, 10}}, {{0, 0, 0}, {1, 1, 1}}, false},
        {"ground as wide as 1e7 m", {{0, -0.5f, 0}, {1e7f, 0.5f, 10}}, {{0, 0, 0}, {1, 1, 1}}, false},
        {"ground at NaN", {{nan, -0.5f, 0}, {10, 0.5f, 10}}, {{0, 0, 0}, {1, 1, 1}}, false},
        {"an obstacle 1e9 m up", plain, {{0, 1e9f, 0}, {1, 1, 1}}, false},
        {"an infinite obstacle", plain, {{0, 0, 0}, {INFINITY, 1, 1}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(buildNavMesh({c.ground}, {c.obstacle}) != nullptr, c.builds);
        EXPECT_EQ(!navBoxProblem(c.ground) && !navBoxProblem(c.obstacle), c.builds);
    }
}

TEST(NavigationTest, GroundMovedOutOfTheLimitsIsLeftOutOfTheMeshWithOneLine) {
    NavScene s;
    s.ground("Ground", {0, 0, 0}, {20, 1, 20});
    SceneObject& far = s.ground("Far", {30, 0, 0}, {20, 1, 20});
    far.setActive(false);
    s.engine.frame(kStep);
    far.setPosition({1e8f, 0, 0});
    far.setActive(true);
    s.engine.frame(kStep);
    EXPECT_EQ(s.logCount("/Far: Walkable box reaches 1e+08 m from the origin; a navigation mesh is built "
                         "within 10000 m of it; left out of the navigation mesh"),
              1);
    EXPECT_TRUE(s.nav().onMesh({0, 0, 0}, 0.1f)) << "the ground within the limits still has its mesh";
}

} // namespace
} // namespace paddock
