// Turning directions: towards another by at most an angle in radians keeping the length, about an axis
// by radians, and positions equal within 0.00001.
#include "platform/core/Math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace paddock {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

TEST(DirectionTest, TurningTowardsIsBoundedByTheAngleAndKeepsTheLength) {
    const struct {
        const char* name;
        Vec3 from, to;
        float maxRadians;
        Vec3 expected;
    } cases[] = {
        {"a small step", {0, 0, 2}, {1, 0, 0}, kPi / 4, {std::sqrt(2.0f), 0, std::sqrt(2.0f)}},
        {"reaches the target's direction", {0, 0, 2}, {5, 0, 0}, kPi, {2, 0, 0}},
        {"opposite: turns about up", {0, 0, 1}, {0, 0, -1}, kPi / 2, {1, 0, 0}},
        {"zero target: unchanged", {0, 0, 1}, {0, 0, 0}, 1, {0, 0, 1}},
        {"zero step: unchanged", {0, 0, 1}, {1, 0, 0}, 0, {0, 0, 1}},
    };
    for (const auto& c : cases) {
        const Vec3 got = rotateTowards(c.from, c.to, c.maxRadians);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(got[i], c.expected[i], 1e-5) << c.name << " axis " << i;
    }
}

TEST(DirectionTest, RotatingAboutAnAxisFollowsTheTurnConvention) {
    const Vec3 v = rotateAbout(kForward, kUp, kPi / 2);
    EXPECT_NEAR(v.x, 1.0f, 1e-6) << "a positive turn about up carries +z towards +x";
    EXPECT_NEAR(v.z, 0.0f, 1e-6);
    EXPECT_EQ(rotateAbout(kForward, Vec3(0.0f), 1.0f), kForward);
}

TEST(DirectionTest, PositionsAreTheSameWithinATenThousandth) {
    EXPECT_TRUE(samePosition({1, 2, 3}, {1, 2, 3.000009f}));
    EXPECT_FALSE(samePosition({1, 2, 3}, {1, 2, 3.00002f}));
}

} // namespace
} // namespace paddock
