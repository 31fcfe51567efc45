// Rotations as level data and game code use them: Euler degrees (z, then x, then y) and back, the axis
// conventions (y up, +z forward, a positive turn about up carries +z towards +x), lookAt and rotateAround.
#include "platform/Engine.h"
#include "platform/core/Math.h"

#include <gtest/gtest.h>

#include <cmath>

namespace paddock {
namespace {

// The difference of two angles in degrees, across the wrap at 360.
float angleGap(float a, float b) {
    // Taking the absolute value makes the argument order irrelevant, and fmod drops whole turns.
    // The smaller of the two ways round is then returned, between 0 and 180: for 359.5 and 0.5, d
    // is 359 and the result is 1.
    const float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
}

// Measures the length of the error vector, so the tolerance bounds all three components together.
void expectNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-4f) {
    EXPECT_LT(distance(actual, expected), tolerance)
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") expected (" << expected.x << ", "
        << expected.y << ", " << expected.z << ")";
}

TEST(EulerTest, RoundTripGivesTheSameRotationInCanonicalAngles) {
    struct Case {
        Vec3 in;
        Vec3 out; // each in [0, 360)
    };
    // Past the pole, pitch becomes 180 minus itself while yaw and roll gain 180: (200, 30, 40)
    // gives -20, so 340, then 210 and 220. At pitch 90 the yaw read back is yaw minus roll (0 - 30
    // gives 330), at 270 it is yaw plus roll (0 + 40). As a float, 359.99999f rounds to 360, so
    // that row tests the wrap to 0.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{0, 90, 0}, {0, 90, 0}},
        {{30, 45, 60}, {30, 45, 60}},
        {{10, 200, 350}, {10, 200, 350}},
        {{89, 10, 20}, {89, 10, 20}},
        {{271, 5, 5}, {271, 5, 5}},
        {{-10, 0, 0}, {350, 0, 0}},
        {{0, -90, 0}, {0, 270, 0}},
        {{0, 450, 0}, {0, 90, 0}},
        {{0, 0, -720.5f}, {0, 0, 359.5f}},
        {{120, 0, 0}, {60, 180, 180}}, // pitch past the pole comes back as a turn and a roll
        {{180, 0, 0}, {0, 180, 180}},
        {{200, 30, 40}, {340, 210, 220}},
        {{0, 0, 180}, {0, 0, 180}},
        {{0, 359.99999f, 0}, {0, 0, 0}},
        // Straight down or up, yaw and roll turn about one axis: it all reads as yaw.
        {{90, 0, 0}, {90, 0, 0}},
        {{90, 30, 0}, {90, 30, 0}},
        {{90, 0, 30}, {90, 330, 0}},
        {{270, 0, 40}, {270, 40, 0}},
        {{-90, 200, 0}, {270, 200, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.in.x << ", " << c.in.y << ", " << c.in.z << ")");
        const Quat q = quatFromEuler(c.in);
        const Vec3 back = eulerFromQuat(q);
        for (int i = 0; i < 3; ++i) {
            // The range needs its own checks, because angleGap ignores whole turns and would
            // accept 360 for 0 or -10 for 350.
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
            EXPECT_LT(angleGap(back[i], c.out[i]), 1e-3f) << "axis " << i << ": " << back[i];
        }
        // Compared through two rotated axes instead of by quaternion components, since q and -q
        // are the same rotation. Two perpendicular axes pin the rotation down completely; forward
        // alone would miss a wrong roll.
        const Quat again = quatFromEuler(back);
        expectNear(again * kForward, q * kForward);
        expectNear(again * kUp, q * kUp);
    }
}

TEST(EulerTest, AxesFollowYUpZForward) {
    struct Case {
        Vec3 euler;
        Vec3 forward;
        Vec3 up;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 1}, {0, 1, 0}},    {{0, 90, 0}, {1, 0, 0}, {0, 1, 0}},
        {{0, -90, 0}, {-1, 0, 0}, {0, 1, 0}}, {{0, 180, 0}, {0, 0, -1}, {0, 1, 0}},
        {{90, 0, 0}, {0, -1, 0}, {0, 0, 1}},  {{-90, 0, 0}, {0, 1, 0}, {0, 0, -1}},
        {{0, 0, 90}, {0, 0, 1}, {-1, 0, 0}},  {{0, 90, 90}, {1, 0, 0}, {0, 0, 1}}, // roll first, then yaw
    };
    Engine engine;
    // One object serves all rows: setEulerAngles replaces the rotation, so nothing carries over
    // from the row before.
    SceneObject& o = engine.world().createObject("Object");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.euler.x << ", " << c.euler.y << ", " << c.euler.z << ")");
        o.setEulerAngles(c.euler);
        expectNear(o.forward(), c.forward);
        expectNear(o.up(), c.up);
        // Up cross forward gives right, in that order: for the unrotated object, y cross z is +x.
        // Swapping the operands would flip the sign.
        expectNear(o.right(), glm::cross(c.up, c.forward));
    }
}

TEST(TransformTest, RotateAroundMovesAndTurnsTheObject) {
    struct Case {
        Vec3 start;
        Vec3 point;
        Vec3 axis;
        float degrees;
        Vec3 position;
        Vec3 forward;
    };
    // In the third row the offset from the point is (-5, 0, 0). Half a turn makes it (5, 0, 0), so
    // the object lands at x = 10, and its forward turns by the same angle to -z.
    const Case cases[] = {
        {{0, 0, 1}, {0, 0, 0}, {0, 1, 0}, 90, {1, 0, 0}, {1, 0, 0}}, // +z towards +x
        {{0, 0, 1}, {0, 0, 0}, {0, 1, 0}, -90, {-1, 0, 0}, {-1, 0, 0}},
        {{0, 0, 0}, {5, 0, 0}, {0, 1, 0}, 180, {10, 0, 0}, {0, 0, -1}},
        {{0, 0, 0}, {5, 0, 0}, {0, 3, 0}, 180, {10, 0, 0}, {0, 0, -1}}, // the axis need not be unit length
        {{0, 1, 0}, {0, 0, 0}, {1, 0, 0}, 90, {0, 0, 1}, {0, -1, 0}},
        {{2, 2, 2}, {2, 2, 2}, {0, 1, 0}, 45, {2, 2, 2}, {0.70711f, 0, 0.70711f}}, // about its own position
        {{3, 0, 0}, {0, 0, 0}, {0, 1, 0}, 360, {3, 0, 0}, {0, 0, 1}},
    };
    Engine engine;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.degrees << " degrees");
        // A new object for each row, because rotateAround adds to the rotation the object already
        // has.
        SceneObject& o = engine.world().createObject("Object");
        o.setPosition(c.start);
        o.rotateAround(c.point, c.axis, c.degrees);
        expectNear(o.position(), c.position);
        expectNear(o.forward(), c.forward);
    }
}

TEST(TransformTest, RotateAroundWorksInWorldSpaceUnderAParent) {
    Engine engine;
    SceneObject& parent = engine.world().createObject("Parent");
    parent.localPosition = {10, 0, 0};
    parent.setEulerAngles({0, 90, 0});
    // Offset, turn and scale together make local and world values differ, so a rotation worked out
    // in the parent's space would miss the expected position.
    parent.localScale = Vec3(2.0f);
    SceneObject& o = engine.world().createObject("Object", &parent);
    o.setPosition({10, 0, 1});
    // The identity, with w first. Set as a world rotation, it cancels the parent's 90 degree turn.
    o.setRotation(Quat(1, 0, 0, 0));
    // The world offset (0, 0, 1) turns to (1, 0, 0), which puts the object at x = 11.
    o.rotateAround({10, 0, 0}, kUp, 90);
    expectNear(o.position(), {11, 0, 0});
    expectNear(o.forward(), {1, 0, 0});
}

TEST(TransformTest, LookAtTurnsForwardToTheTargetWithUpKeptUp) {
    struct Case {
        Vec3 from;
        Vec3 target;
        Vec3 euler;
    };
    // Looking up is a negative pitch, read back in [0, 360): the target (0, 5, 5) is 45 degrees
    // up, hence 315. Straight up and straight down leave the yaw open, and the rows fix it at 0.
    const Case cases[] = {
        {{0, 0, 0}, {1, 0, 0}, {0, 90, 0}},  {{0, 0, 0}, {0, 0, -5}, {0, 180, 0}},
        {{0, 0, 0}, {0, 5, 5}, {315, 0, 0}}, {{0, 0, 0}, {0, -1, 1}, {45, 0, 0}},
        {{4, 1, 4}, {3, 1, 4}, {0, 270, 0}}, {{0, 0, 0}, {0, 3, 0}, {270, 0, 0}}, // straight up
        {{0, 0, 0}, {0, -3, 0}, {90, 0, 0}},
    };
    Engine engine;
    SceneObject& parent = engine.world().createObject("Parent");
    parent.setEulerAngles({0, 30, 10}); // world values do not depend on the parent
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "towards (" << c.target.x << ", " << c.target.y << ", " << c.target.z << ")");
        SceneObject& o = engine.world().createObject("Object", &parent);
        o.setPosition(c.from);
        o.lookAt(c.target);
        // Normalizing needs a nonzero direction, so no row may have its target at its start; that
        // case is tested after the loop.
        expectNear(o.forward(), glm::normalize(c.target - c.from));
        const Vec3 euler = o.eulerAngles();
        for (int i = 0; i < 3; ++i)
            EXPECT_LT(angleGap(euler[i], c.euler[i]), 1e-2f) << "axis " << i;
        // Up stays vertical only for a level look. With a target above or below, it tilts along
        // with the pitch.
        if (std::fabs(c.target.y - c.from.y) < 1e-6f) {
            expectNear(o.up(), kUp);
        }
    }

    SceneObject& o = engine.world().createObject("Still");
    o.setEulerAngles({0, 40, 0});
    o.lookAt(o.position()); // no direction: unchanged
    EXPECT_LT(angleGap(o.eulerAngles().y, 40), 1e-3f);
}

} // namespace
} // namespace paddock
