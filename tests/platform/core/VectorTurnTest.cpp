// Turning a direction towards another by a bounded angle: near targets are reached, far ones are turned
// towards by exactly the bound, the length is kept, and a target straight behind still turns (level where
// that is possible).
#include "platform/core/Math.h"

#include <gtest/gtest.h>

#include <cmath>

namespace paddock {
namespace {

float angleOf(const Vec3& a, const Vec3& b) {
    return std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f));
}

TEST(VectorTurnTest, TurnsByAtMostTheBoundAndKeepsTheLength) {
    struct Case {
        Vec3 from, to;
        float bound;
    };
    const Case cases[] = {
        {{0, 0, 1}, {1, 0, 0}, 0.3f},     // a quarter turn away
        {{0, 0, 2}, {1, 0, 1}, 0.3f},     // longer than one
        {{0, 0, 1}, {0, 1, 0}, 0.1f},     // upwards
        {{1, 0, 0}, {-1, 0, 0.1f}, 1.0f}, // nearly behind
    };
    for (const Case& c : cases) {
        const Vec3 turned = rotateTowards(c.from, c.to, c.bound);
        EXPECT_NEAR(glm::length(turned), glm::length(c.from), 1e-5f);
        EXPECT_NEAR(angleOf(c.from, turned), c.bound, 1e-4f);
        EXPECT_NEAR(angleOf(turned, c.to), angleOf(c.from, c.to) - c.bound, 1e-4f) << "towards the target";
    }
}

TEST(VectorTurnTest, ATargetWithinTheBoundIsReached) {
    const Vec3 turned = rotateTowards({0, 0, 3}, {1, 0, 1}, 1.0f);
    EXPECT_NEAR(turned.x, 3 / std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(turned.z, 3 / std::sqrt(2.0f), 1e-5f);
}

TEST(VectorTurnTest, ATargetStraightBehindTurnsLevelOrAboutRightWhenVertical) {
    const Vec3 level = rotateTowards({0, 0, 1}, {0, 0, -5}, 0.3f);
    EXPECT_NEAR(level.y, 0, 1e-6f) << "stays level";
    EXPECT_NEAR(angleOf({0, 0, 1}, level), 0.3f, 1e-5f);
    const Vec3 up = rotateTowards({0, 1, 0}, {0, -1, 0}, 0.3f);
    EXPECT_NEAR(up.x, 0, 1e-6f) << "about the world right";
    EXPECT_NEAR(angleOf({0, 1, 0}, up), 0.3f, 1e-5f);
}

TEST(VectorTurnTest, NothingToTurnToLeavesTheDirection) {
    EXPECT_EQ(rotateTowards({0, 0, 1}, {0, 0, 0}, 1.0f), Vec3(0, 0, 1));
    EXPECT_EQ(rotateTowards({0, 0, 0}, {1, 0, 0}, 1.0f), Vec3(0, 0, 0));
}

} // namespace
} // namespace paddock
