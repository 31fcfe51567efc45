// The autopilot's way round hazard volumes: a clear way goes straight, a blocked one turns at a corner of
// the widened hazard, and a body or goal already inside a hazard's margin is not held in by it.
#include "app/autopilot/HazardDetour.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace paddock::test {
namespace {

SeenVolume hazard(float x, float z, float halfX, float halfZ) {
    return {kHazardTag, {x, 1, z}, {halfX, 1, halfZ}, true};
}

// Whether the straight way a-b on the ground keeps out of the volume (sampled finely).
bool keepsOut(const SeenVolume& v, const Vec3& a, const Vec3& b) {
    for (int i = 0; i <= 200; ++i) {
        const float t = static_cast<float>(i) / 200;
        if (v.covers(a + (b - a) * t)) return false;
    }
    return true;
}

TEST(HazardDetourTest, AClearWayGoesStraightToTheGoal) {
    const Vec3 goal{0, 0, 30};
    EXPECT_EQ(aroundHazards({hazard(10, 15, 2, 2), hazard(-12, 15, 2, 10)}, {2, 0, 0}, goal), goal);
    EXPECT_EQ(aroundHazards({}, {2, 0, 0}, goal), goal);
}

// Following the turns from waypoint to waypoint: each leg keeps out of every hazard, and the goal is
// reached within a few turns.
void walkRound(const std::vector<SeenVolume>& hs, Vec3 from, const Vec3& to) {
    for (int turns = 0; turns < 6; ++turns) {
        const Vec3 next = aroundHazards(hs, from, to);
        for (const SeenVolume& h : hs)
            EXPECT_TRUE(keepsOut(h, from, next)) << "leg " << turns;
        if (next == to) return;
        from = next;
    }
    ADD_FAILURE() << "the goal is not reached";
}

TEST(HazardDetourTest, ABlockedWayTurnsAtCornersThatClearTheHazard) {
    struct Case {
        const char* what;
        SeenVolume h;
        Vec3 from, to;
    };
    const Case cases[] = {
        {"quicksand on the way", hazard(0, 15, 2, 2), {0, 0, 0}, {0, 0, 30}},
        {"a road across most of the way", hazard(0, 15, 10, 2), {1, 0, 0}, {1, 0, 30}},
        {"off to one side", hazard(5, 10, 3, 1), {4, 0, 0}, {6, 0, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Vec3 next = aroundHazards({c.h}, c.from, c.to);
        EXPECT_NE(next, c.to);
        EXPECT_GT(std::abs(next.x - c.h.center.x), c.h.halfExtents.x) << "beside the hazard, not in it";
        walkRound({c.h}, c.from, c.to);
    }
}

TEST(HazardDetourTest, TheWayRoundTwoHazardsTakesTheGapBetweenThem) {
    const SeenVolume left = hazard(-6, 15, 4, 2), right = hazard(6, 15, 4, 2);
    const Vec3 from{0, 0, 0}, to{0, 0, 30};
    EXPECT_EQ(aroundHazards({left, right}, from, to), to) << "the straight way runs through the gap";
    const SeenVolume wide = hazard(0, 15, 3, 2);
    walkRound({left, wide, right}, from, to);
}

TEST(HazardDetourTest, ABodyInsideAHazardsMarginIsNotHeldIn) {
    const SeenVolume h = hazard(0, 10, 2, 2);
    const Vec3 goal{0, 0, 30};
    EXPECT_EQ(aroundHazards({h}, {0, 0, 10}, goal), goal) << "from inside it heads straight out";
    EXPECT_EQ(aroundHazards({h}, {0, 0, 0}, {0, 0, 10}), (Vec3{0, 0, 10})) << "a goal inside is not barred";
}

} // namespace
} // namespace paddock::test
