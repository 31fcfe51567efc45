// UI rectangles: scene data sets every field, and the turn stays within one revolution whichever way and
// however far it goes.
#include "platform/ui/RectTransform.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <limits>

namespace paddock {
namespace {

// Rectangles are checked along two paths, fields read from a scene file and turns applied in code,
// which must agree on how an angle reads. A turn is brought into the range from 0 up to but not
// including 360, so 450 from the scene reads as 90. Fields the scene leaves out keep their
// defaults.
TEST(RectTransformTest, SceneDataSetsThePlacementAndTheTurn) {
    test::TempDir dir;
    dir.write("Hud.json", R"({"scene": "Hud", "objects": [
        {"name": "Dial", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0.5, 1],
         "pivot": [0.5, 0], "offset": [12, -8], "size": [40, 20], "rotation": 450}]},
        {"name": "Plain", "components": [{"type": "RectTransform"}]}]})");
    test::SceneHarness h(dir.path());
    h.load("Hud");
    const auto& dial = h.component<RectTransform>("/Dial");
    EXPECT_EQ(dial.anchorMin, Vec2(0, 1));
    EXPECT_EQ(dial.anchorMax, Vec2(0.5f, 1));
    EXPECT_EQ(dial.pivot, Vec2(0.5f, 0));
    EXPECT_EQ(dial.offset, Vec2(12, -8));
    EXPECT_EQ(dial.size, Vec2(40, 20));
    EXPECT_FLOAT_EQ(dial.rotation(), 90) << "a full turn more reads as the same turn";
    const auto& plain = h.component<RectTransform>("/Plain");
    EXPECT_EQ(plain.pivot, Vec2(0.5f, 0.5f)) << "centred by default";
    EXPECT_EQ(plain.rotation(), 0);
}

TEST(RectTransformTest, TurnsWrapIntoOneRevolution) {
    // Each pair is the turn and the angle it must read as. Negative turns come round from the top,
    // so -30 reads as 330; 1e9 leaves 280 after whole turns. NaN and infinity have no remainder
    // and read as 0.
    const std::pair<float, float> cases[] = {
        {10, 10},
        {360, 0},
        {370, 10},
        {-30, 330},
        {-720, 0},
        {1e9f, std::fmod(1e9f, 360.0f)},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {std::numeric_limits<float>::infinity(), 0},
    };
    Engine engine;
    auto& rect = engine.world().createObject("Spinner").addComponent<RectTransform>();
    for (const auto& [turn, reads] : cases) {
        // Back to 0 first, so that each turn is measured alone.
        rect.setRotation(0);
        rect.rotate(turn);
        EXPECT_FLOAT_EQ(rect.rotation(), reads) << turn;
    }
    rect.setRotation(350);
    rect.rotate(20);
    EXPECT_FLOAT_EQ(rect.rotation(), 10) << "turns add up across the wrap";
}

} // namespace
} // namespace paddock
