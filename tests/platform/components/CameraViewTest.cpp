// The shared projection: a camera's field of view is its vertical angle at 16:9, a narrower window keeps
// the horizontal angle and a wider one the vertical; points land in window pixels, and a point behind the
// camera lands nowhere.
#include "platform/components/CameraView.h"

#include "platform/Engine.h"
#include "platform/components/Camera.h"

#include <gtest/gtest.h>

#include <cmath>

namespace paddock {
namespace {

float horizontalFov(float verticalFov, float aspect) {
    return glm::degrees(2 * std::atan(std::tan(glm::radians(verticalFov) / 2) * aspect));
}

TEST(CameraViewTest, NarrowerWindowsKeepTheHorizontalAngleOfSixteenByNine) {
    struct Case {
        float width, height;
        float vertical; // expected
    };
    const float wide = horizontalFov(60, kDesignAspect);
    const Case cases[] = {
        {1280, 720, 60},  // the design shape: as the camera says
        {2560, 1080, 60}, // wider: the vertical angle stays, more is seen to the sides
        {1024, 768, 0},   // 4:3, 9:16 and a square: the horizontal angle of 16:9 (worked out below)
        {720, 1280, 0},   {800, 800, 0},
    };
    for (const Case& c : cases) {
        const float aspect = c.width / c.height;
        SCOPED_TRACE(aspect);
        const float vertical = verticalFieldOfView(60, aspect);
        if (c.vertical > 0) {
            EXPECT_NEAR(vertical, c.vertical, 1e-3f);
        } else {
            EXPECT_GT(vertical, 60);
            EXPECT_NEAR(horizontalFov(vertical, aspect), wide, 1e-2f);
        }
    }
    EXPECT_NEAR(verticalFieldOfView(60, 9.0f / 16), 122.55f, 0.05f) << "portrait sees far up and down";
}

struct Looking : ::testing::Test {
    Engine engine;
    SceneObject& rig = engine.world().createObject("Camera");
    Looking() {
        rig.addComponent<Camera>().fieldOfView = 60;
        rig.setPosition({0, 10, -10});
        rig.setRotation(quatFromEuler({45, 0, 0})); // down at the origin
    }
};

TEST_F(Looking, PointsLandInPixelsAndBehindTheCameraNowhere) {
    const ViewSetup v = viewOf(engine.world(), 1280, 720);
    const auto centre = toScreen(v, {0, 0, 0}, 1280, 720);
    ASSERT_TRUE(centre);
    EXPECT_NEAR(centre->x, 640, 0.5f);
    EXPECT_NEAR(centre->y, 360, 0.5f);
    EXPECT_NEAR(centre->distance, std::sqrt(200.0f), 1e-3f);

    const auto right = toScreen(v, {3, 0, 0}, 1280, 720);
    ASSERT_TRUE(right);
    EXPECT_GT(right->x, 640) << "+x is to the right";
    const auto far = toScreen(v, {0, 0, 5}, 1280, 720);
    ASSERT_TRUE(far);
    EXPECT_LT(far->y, 360) << "farther ahead is higher up the window";

    const auto aside = toScreen(v, {200, 0, 0}, 1280, 720);
    ASSERT_TRUE(aside) << "off the window but in front: it still has pixels";
    EXPECT_GT(aside->x, 1280);

    EXPECT_FALSE(toScreen(v, {0, 10, -20}, 1280, 720)) << "behind the camera";
    EXPECT_FALSE(toScreen(v, {0, 10, -10}, 1280, 720)) << "at the eye";
}

TEST_F(Looking, ThePortraitWindowShowsWhatTheLandscapeOneShowsSideways) {
    // A point at the left edge of a 16:9 window is at the left edge of a 9:16 one too.
    const ViewSetup land = viewOf(engine.world(), 1280, 720);
    const ViewSetup port = viewOf(engine.world(), 720, 1280);
    const Vec3 point{-16.3f, 0, 0};
    const auto a = toScreen(land, point, 1280, 720);
    const auto b = toScreen(port, point, 720, 1280);
    ASSERT_TRUE(a && b);
    EXPECT_NEAR(a->x / 1280, b->x / 720, 1e-3f);
}

TEST_F(Looking, TheGroundInViewIsWhereTheLineOfSightMeetsIt) {
    const Vec3 at = groundInView(rig, 0, {99, 99, 99});
    EXPECT_NEAR(glm::distance(at, Vec3(0, 0, 0)), 0, 1e-3f);
    rig.setRotation(quatFromEuler({-10, 0, 0})); // looking up
    EXPECT_EQ(groundInView(rig, 0, {99, 99, 99}), Vec3(99, 99, 99));
}

} // namespace
} // namespace paddock
