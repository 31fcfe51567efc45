// The navigation walkers on a small level fixture, step by step: the patrol's picks (random with two
// points, in order with wrapping, the 0.1 s wait and one pick at a time), the starter that holds walkers
// and chasers until the start button is clicked, the one-shot walker, the flat patrol mover and the
// wagon puller.
#include "animals/NM_MoveToDes.h"
#include "animals/NM_Patrol.h"
#include "animals/PullWagons.h"
#include "animals/patrol.h"
#include "mission/MissionScene.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/ui/Button.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace paddock::test {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;

Json point(const std::string& name, std::vector<float> at) {
    return {{"name", name}, {"position", at}};
}
// A 40 x 40 yard of walkable ground around the origin, with a fence across it and patrol points.
void addYard(MissionScene& s) {
    // The box is 1 high and centred at y -0.5, so its top is at y 0, the height at which the
    // walkers and points are placed.
    s.add({{"name", "Yard"},
           {"position", {0, -0.5, 0}},
           {"components", Json::array({{{"type", "Walkable"}, {"size", {40, 1, 40}}}})}});
    // Covers x -5 to 5 and z 4.5 to 5.5, right across the straight line from A to B, so a walker
    // between them has to go round an end.
    s.add(
        {{"name", "Fence"},
         {"position", {0, 0, 5}},
         {"components", Json::array({{{"type", "Obstacle"}, {"size", {10, 2, 1}}, {"center", {0, 1, 0}}}})}});
    s.add(point("A", {0, 0, 0}));
    s.add(point("B", {0, 0, 10}));
    s.add(point("C", {8, 0, 8}));
}

// The patrol starts disabled, so the sheep moves only once startNavmesh has switched it on. The
// given fields are merged over these defaults and win where both name the same key.
Json walker(const std::string& name, std::vector<float> at, Json patrolFields) {
    Json patrolComponent = {{"type", "NM_Patrol"}, {"enabled", false}};
    patrolComponent.update(patrolFields);
    return {{"name", name},
            {"position", at},
            {"components", Json::array({{{"type", "NavAgent"}, {"speed", 5}},
                                        {{"type", "AnimationController"}, {"states", {"walk"}}},
                                        {{"type", "startNavmesh"}},
                                        patrolComponent})}};
}

// Order of use: add the objects to play.scene, load, then click the start; the helpers look
// objects up by path and so need the loaded scene.
struct Walk {
    MissionPlay play;
    // Shows the button itself instead of waiting for the popup, so a test can start the walkers
    // straight after loading.
    void clickStart() const {
        SceneObject* ok = play.find("/Popups/StartOK");
        ok->setActive(true);
        ok->getComponent<Button>()->click();
    }
    NavAgent& agent(const std::string& path) const { return *play.find(path)->getComponent<NavAgent>(); }
    // The destinations given over `frames` steps, each time it changes, with the step it changed in.
    std::vector<std::pair<int, Vec3>> picks(const std::string& path, int frames) const {
        std::vector<std::pair<int, Vec3>> out;
        NavAgent& a = agent(path);
        Vec3 last = a.destination;
        for (int f = 0; f < frames; ++f) {
            play.step();
            // A pending path counts as well, because picking the same point again leaves the
            // destination unchanged. One destination can therefore appear several times in a row
            // in the result.
            if (a.destination != last || (a.pathPending && (out.empty() || out.back().first != f)))
                out.emplace_back(f, a.destination);
            last = a.destination;
        }
        return out;
    }
};

// The 0.05 allowance is far smaller than the distance between the yard's points, so two of them
// cannot be confused.
bool near(const Vec3& a, const Vec3& b) {
    return distance(a, b) < 0.05f;
}

TEST(WalkersTest, ARandomPatrolWithTwoPointsAlwaysPicksTheFirst) {
    Walk w;
    addYard(w.play.scene);
    w.play.scene.add(walker("Sheep", {3, 0, 3}, {{"points", {ref("/B"), ref("/C")}}, {"isRandom", true}}));
    w.play.load();
    w.clickStart();
    const auto picks = w.picks("/Sheep", 600);
    // Without a single pick the loop below would check nothing and the test would pass.
    ASSERT_GE(picks.size(), 1u);
    for (const auto& [frame, at] : picks)
        EXPECT_TRUE(near(at, {0, 0, 10})) << "frame " << frame << ": " << toLogText(at);
}

TEST(WalkersTest, AnInOrderPatrolVisitsThePointsInTurnAndWraps) {
    Walk w;
    addYard(w.play.scene);
    w.play.scene.add(
        walker("Sheep", {0, 0, 0}, {{"points", {ref("/A"), ref("/B"), ref("/C")}}, {"MoveToStart", true}}));
    w.play.load();
    w.clickStart();
    std::vector<Vec3> order;
    // Successive equal destinations are dropped, since picks can report one several times; what
    // remains is the order of the points. The 1500 steps of 0.02 s give 30 seconds for more than
    // one round.
    for (const auto& [frame, at] : w.picks("/Sheep", 1500))
        if (order.empty() || !near(order.back(), at)) order.push_back(at);
    ASSERT_GE(order.size(), 5u);
    const Vec3 a{0, 0, 0}, b{0, 0, 10}, c{8, 0, 8};
    // Five entries are needed to show the wrap: after C, the third point, the patrol must return
    // to A and go on to B.
    const Vec3 expected[] = {a, b, c, a, b};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_TRUE(near(order[i], expected[i])) << i << ": " << toLogText(order[i]);
}

TEST(WalkersTest, APatrolWithNoPointsStandsAndOneWithAnIndexPastItsListWraps) {
    Walk w;
    addYard(w.play.scene);
    w.play.scene.add(walker("Empty", {0, 0, 0}, {{"points", Json::array()}, {"MoveToStart", true}}));
    // The index wraps by the size of the list: 3 modulo 2 is 1, which is C at (8, 0, 8).
    w.play.scene.add(walker("Sheep", {3, 0, 0}, {{"points", {ref("/B"), ref("/C")}}, {"destPoint", 3}}));
    w.play.load();
    w.clickStart();
    w.play.step(100);
    EXPECT_TRUE(near(w.play.find("/Empty")->position(), {0, 0, 0}));
    EXPECT_TRUE(near(w.agent("/Sheep").destination, {8, 0, 8})) << "index 3 of two points is the second";
}

TEST(WalkersTest, AnArrivedWalkerWaitsATenthOfASecondAndGetsOnePick) {
    Walk w;
    addYard(w.play.scene);
    w.play.scene.add(walker("Sheep", {0, 0, 0}, {{"points", {ref("/A"), ref("/B")}}, {"MoveToStart", true}}));
    w.play.load();
    w.clickStart();
    NavAgent& a = w.agent("/Sheep");
    NM_Patrol& p = *w.play.find("/Sheep")->getComponent<NM_Patrol>();
    int arrivedAt = -1, requests = 0;
    std::vector<int> waits;
    for (int f = 0; f < 800; ++f) {
        // Read before the step, so that a request is counted only in the step where the path turns
        // pending, not again while it stays so.
        const bool wasPending = a.pathPending;
        w.play.step();
        // Keeps the first step in which go is seen. If that is step 40 and the next request comes
        // in step 45, the wait is 5.
        if (p.go && arrivedAt < 0) arrivedAt = f;
        if (a.pathPending && !wasPending) {
            ++requests;
            if (arrivedAt >= 0) waits.push_back(f - arrivedAt);
            // Forgets the arrival, so a second request without a new one raises requests but adds
            // no wait, and the two counts differ at the end.
            arrivedAt = -1;
        }
    }
    // Each also accepts an empty list, so some waits must have been measured first.
    ASSERT_GE(waits.size(), 3u);
    EXPECT_THAT(waits, Each(5)) << "0.1 s is five steps of 0.02 s";
    EXPECT_EQ(requests, static_cast<int>(waits.size())) << "one destination a pick";
}

TEST(WalkersTest, WalkersAndChasersStandUntilTheStartIsClickedAndASecondClickChangesNothing) {
    Walk w;
    addYard(w.play.scene);
    w.play.scene.add(walker("Sheep", {0, 0, 0}, {{"points", {ref("/B")}}}));
    w.play.scene.add({{"name", "Lion"},
                      {"position", {10, 0, -10}},
                      {"components", Json::array({{{"type", "startNavmesh"}},
                                                  {{"type", "AnimationController"}, {"states", {"run"}}},
                                                  {{"type", "NM_MoveToDes"},
                                                   {"enabled", false},
                                                   {"Players", {ref("/Horse")}},
                                                   {"MoveSpeed", 2}}})}});
    w.play.load();
    // Four seconds without a click, long enough for a walker that was not held to be well away.
    w.play.step(200);
    EXPECT_TRUE(near(w.play.find("/Sheep")->position(), {0, 0, 0}));
    EXPECT_EQ(w.play.find("/Lion")->position(), Vec3(10, 0, -10));
    w.clickStart();
    w.play.step(50);
    // In one second the sheep can cover 5 units and the lion 2; the lower limits leave room for
    // the start of the walk.
    EXPECT_GT(distance(w.play.find("/Sheep")->position(), {0, 0, 0}), 3.0f);
    EXPECT_GT(distance(w.play.find("/Lion")->position(), {10, 0, -10}), 1.5f);
    const Vec3 sheepAt = w.play.find("/Sheep")->position();
    const Vec3 lionAt = w.play.find("/Lion")->position();
    w.clickStart();
    w.play.step();
    // One step at speed 5 is 0.1 units, and 0.04 for the lion at speed 2. A walker stopped or
    // moved twice by the second click would miss these.
    EXPECT_NEAR(distance(w.play.find("/Sheep")->position(), sheepAt), 5 * kFrame, 1e-3f)
        << "walking on as before";
    EXPECT_NEAR(distance(w.play.find("/Lion")->position(), lionAt), 2 * kFrame, 1e-3f);
}

TEST(WalkersTest, AOneShotWalkerGoesOnceAndOneWithoutAnAgentLogsNull) {
    Walk w;
    addYard(w.play.scene);
    w.play.scene.add(
        {{"name", "Dog"},
         {"position", {0, 0, 0}},
         {"components",
          Json::array({{{"type", "NavAgent"}}, {{"type", "navmesh"}, {"desti", ref("/B")}, {"speed", 4}}})}});
    w.play.scene.add(
        {{"name", "Stray"}, {"components", Json::array({{{"type", "navmesh"}, {"desti", ref("/B")}}})}});
    w.play.load();
    // Only Stray lacks an agent, so one line is expected; the dog must not add another.
    EXPECT_EQ(w.play.count("null"), 1);
    EXPECT_EQ(w.agent("/Dog").speed, 4);
    // The new place is on the yard too, so the dog could walk there if it read the destination
    // again. It must still end at the old (0, 0, 10).
    w.play.find("/B")->setPosition({-8, 0, 12});
    w.play.step(400);
    EXPECT_TRUE(near(w.play.find("/Dog")->position(), {0, 0, 10}))
        << "the destination's move is not followed";
}

// No yard is added here: this mover needs no walkable ground.
TEST(WalkersTest, TheFlatPatrolMoverLandsOnZZeroAndSlidesToItsSpot) {
    Walk w;
    w.play.scene.add(point("Spot", {4, 6, 9}));
    w.play.scene.add(
        {{"name", "Bird"},
         {"position", {0, 2, 5}},
         {"components", Json::array({{{"type", "patrol"}, {"speed", 1}, {"movespots", {ref("/Spot")}}}})}});
    w.play.load();
    const Vec3 first = w.play.find("/Bird")->position();
    EXPECT_EQ(first.z, 0.0f) << "on z = 0 from its first frame";
    // From (0, 2) to (4, 6) is about 5.7 units, or 5.7 seconds at speed 1, so 10 seconds are
    // enough to arrive. With a single spot, whichever pick is made leads there.
    w.play.step(500);
    EXPECT_EQ(w.play.find("/Bird")->position(), Vec3(4, 6, 0)) << "x and y of the spot, z kept at 0";
}

TEST(WalkersTest, TheWagonWithNoInputStopsAtOnceAndKeepsItsVerticalSpeed) {
    Walk w;
    w.play.scene.add(
        {{"name", "Cart"},
         {"components", Json::array({{{"type", "PhysicsBody"}},
                                     {{"type", "PullWagons"}, {"Pullforce", 5}, {"RotationA", 10}}})}});
    w.play.load();
    PhysicsBody& body = *w.play.find("/Cart")->getComponent<PhysicsBody>();
    // Speed on all three axes, to show that the missing input clears x and z in one step while y
    // stays at -2.
    body.velocity = {3, -2, 4};
    w.play.step();
    EXPECT_EQ(body.velocity, Vec3(0, -2, 0));

    // Full forward and right: the pull uses the heading from before the step's turn.
    w.play.h->engine().input().setAxis("Vertical", 1);
    w.play.h->engine().input().setAxis("Horizontal", 1);
    w.play.step();
    EXPECT_NEAR(body.velocity.x, 0.0f, 1e-5f);
    EXPECT_NEAR(body.velocity.z, 5.0f, 1e-5f);
    // RotationA is applied as whole degrees per step, not per second: one step at full input turns
    // the cart by 10.
    EXPECT_NEAR(w.play.find("/Cart")->eulerAngles().y, 10.0f, 1e-3f);
    w.play.step();
    // The second step pulls along the 10 degrees turned in the first, so x becomes 5 times sin 10,
    // about 0.87.
    EXPECT_NEAR(body.velocity.x, 5.0f * std::sin(glm::radians(10.0f)), 1e-4f);
}

} // namespace
} // namespace paddock::test
