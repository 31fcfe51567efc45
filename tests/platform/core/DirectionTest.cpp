// Turning a direction about an axis by radians, and positions equal within 0.00001 (turning towards
// another direction is VectorTurnTest's).
#include "platform/core/Math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace paddock {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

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
