// Where the world labels are drawn: over their objects in front of the camera, pinned to the window's edge
// towards them when they lie beyond it or behind the camera, left out on an inactive object; their text
// shrinks with distance between two legible sizes; and their minimap dots, at the rim for goals beyond the
// map's reach.
#include "platform/components/WorldLabelPlacement.h"

#include "platform/Engine.h"
#include "platform/components/Camera.h"
#include "platform/components/WorldLabel.h"

#include <gtest/gtest.h>

#include <string>

namespace paddock {
namespace {

struct Labels : ::testing::Test {
    Engine engine;
    Labels() {
        SceneObject& rig = engine.world().createObject("Camera");
        rig.addComponent<Camera>().fieldOfView = 60;
        rig.setPosition({0, 20, -20});
        rig.setRotation(quatFromEuler({45, 0, 0})); // down at the origin, 28 m away
    }
    WorldLabel& label(const std::string& name, const Vec3& at, float height = 3) {
        SceneObject& o = engine.world().createObject(name);
        o.setPosition(at);
        WorldLabel& l = o.addComponent<WorldLabel>();
        l.text = name;
        l.height = height;
        return l;
    }
    std::vector<PlacedLabel> placed(int w = 1280, int h = 720) {
        return placeLabels(engine.world(), viewOf(engine.world(), w, h), w, h);
    }
    static const PlacedLabel* named(const std::vector<PlacedLabel>& all, const std::string& text) {
        for (const PlacedLabel& p : all)
            if (p.label->text == text) return &p;
        return nullptr;
    }
};

TEST_F(Labels, ShownOverTheirObjectOrPinnedToTheEdgeTowardsIt) {
    label("Gate", {0, 0, 0}, 0);
    label("Over", {0, 0, 0}, 4);
    label("Behind", {0, 0, -40});
    label("Aside", {300, 0, 0});
    label("Ahead", {0, 0, 400});
    label("Quicksand", {0, 0, 300}).pinAtEdge = false; // a warning far away is left out
    label("Stabled", {2, 0, 2}).object().setActive(false);
    label("Off", {-2, 0, 2}).setEnabled(false);
    label("", {1, 0, 1}); // no word to show
    const auto all = placed();
    ASSERT_EQ(all.size(), 5u);
    const PlacedLabel* gate = named(all, "Gate");
    const PlacedLabel* over = named(all, "Over");
    ASSERT_TRUE(gate && over);
    EXPECT_FALSE(gate->pinned);
    EXPECT_NEAR(gate->x, 640, 0.5f);
    EXPECT_NEAR(gate->y, 360, 0.5f) << "at its object's origin with no height";
    EXPECT_LT(over->y, gate->y) << "floats `height` metres higher";

    const struct {
        const char* name;
        float x, y;
        std::string arrow;
    } pinned[] = {
        {"Behind", 640, 720 - kPinMargin, "\u2193"}, // behind the camera: at the bottom, pointing down
        {"Aside", -1, -1, "\u2192"},                 // far to the right: at the right edge
        {"Ahead", 640, kPinMargin, "\u2191"},        // beyond the far edge: at the top
    };
    for (const auto& c : pinned) {
        SCOPED_TRACE(c.name);
        const PlacedLabel* p = named(all, c.name);
        ASSERT_TRUE(p);
        EXPECT_TRUE(p->pinned);
        EXPECT_EQ(p->arrow, c.arrow);
        if (c.x >= 0) {
            EXPECT_NEAR(p->x, c.x, 0.5f);
        }
        if (c.y >= 0) {
            EXPECT_NEAR(p->y, c.y, 0.5f);
        }
        EXPECT_GE(p->pixels, kPinnedPixels);
    }
    const PlacedLabel* aside = named(all, "Aside");
    EXPECT_GT(aside->x, 1100) << "by the right edge";
    EXPECT_LT(aside->x + (5 + 2) * aside->pixels * 0.3f, 1280 - kPinMargin + 1) << "its whole plate inside";
    EXPECT_TRUE(all.back().pinned) << "pinned ones are drawn last, over the others";
}

TEST_F(Labels, TextShrinksWithDistanceButStaysLegibleAndFarOnesDrawFirst) {
    label("Near", {0, 10, -8}); // 14 m from the eye
    label("Mid", {0, 0, 0});    // 26 m
    label("Far", {0, -89, 86}); // 150 m down the line of sight
    const auto all = placed();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all.front().label->text, "Far") << "farthest first, so nearer ones are drawn over it";
    EXPECT_EQ(all.back().label->text, "Near");
    const float mid = named(all, "Mid")->pixels;
    EXPECT_EQ(named(all, "Near")->pixels, kLargestPixels);
    EXPECT_EQ(named(all, "Far")->pixels, kSmallestPixels);
    EXPECT_GT(mid, kSmallestPixels);
    EXPECT_LT(mid, kLargestPixels);
    EXPECT_GT(labelPixels(20, 60, 720), labelPixels(40, 60, 720)) << "nearer is larger";
}

TEST_F(Labels, MinimapDotsInTheirColourAtTheRimWhenBeyondReach) {
    label("Cat", {10, 0, 5}).color = {0.2f, 0.4f, 1, 0.5f};
    label("Colt", {0, 0, 100});
    label("Quiet", {5, 0, 0}).minimapDot = false;
    label("Stabled", {-5, 0, 0}).object().setActive(false);
    const auto dots = labelDots(engine.world(), {0, 0, 0}, 40);
    ASSERT_EQ(dots.size(), 2u);
    EXPECT_FLOAT_EQ(dots[0].east, 10);
    EXPECT_FLOAT_EQ(dots[0].north, 5);
    EXPECT_FALSE(dots[0].atRim);
    EXPECT_EQ(dots[0].color.b, 1);
    EXPECT_EQ(dots[0].color.a, 1) << "drawn solid";
    EXPECT_TRUE(dots[1].atRim);
    EXPECT_FLOAT_EQ(dots[1].north, 40) << "pulled in to the rim, in its direction";
    EXPECT_FLOAT_EQ(dots[1].east, 0);
}

} // namespace
} // namespace paddock
