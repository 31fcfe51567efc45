// The data widgets: an image's fill stays within 0..1 (from code and from scene data), a slider's value
// within its range, and a drop-down's options and open state follow its operations.
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "support/Harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

namespace paddock {
namespace {

using ::testing::ElementsAre;

// Values are pushed into each widget, by setter or from a scene file, and read back to see what it
// kept. Image and Slider pull a value outside their range to the nearer end, while Dropdown
// changes its list and its open flag only when an operation asks for it. The comparisons are
// exact, since a clamped value is one of the ends and others pass unchanged.
TEST(ImageTest, FillIsClampedToZeroToOne) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    // Input and expected fill. NaN compares false with both bounds, so it needs its own answer, 0,
    // while the infinities go to the end on their side.
    const std::pair<float, float> cases[] = {
        {0.25f, 0.25f},
        {0, 0},
        {1, 1},
        {-0.5f, 0},
        {1.5f, 1},
        {inf, 1},
        {-inf, 0},
        {std::numeric_limits<float>::quiet_NaN(), 0}, // 0/0 from an empty maximum reads as an empty bar
    };
    Engine engine;
    Image& image = engine.world().createObject("Bar").addComponent<Image>();
    EXPECT_EQ(image.fillAmount(), 1.0f) << "full by default";
    for (const auto& [in, out] : cases) {
        image.setFillAmount(in);
        EXPECT_EQ(image.fillAmount(), out) << in;
    }
}

TEST(ImageTest, FillFromSceneDataIsClampedToo) {
    test::TempDir dir;
    // 1.5 and -2 lie outside the range on either side and must arrive as 1 and 0, so loading obeys
    // the same limits as setFillAmount().
    dir.write("Hud.json", R"({"scene": "Hud", "objects": [
        {"name": "Over", "components": [{"type": "Image", "fillAmount": 1.5}]},
        {"name": "Under", "components": [{"type": "Image", "fillAmount": -2}]},
        {"name": "Half", "components": [{"type": "Image", "fillAmount": 0.5, "sprite": "bar"}]}]})");
    test::SceneHarness h(dir.path());
    h.load("Hud");
    EXPECT_EQ(h.component<Image>("/Over").fillAmount(), 1.0f);
    EXPECT_EQ(h.component<Image>("/Under").fillAmount(), 0.0f);
    EXPECT_EQ(h.component<Image>("/Half").fillAmount(), 0.5f);
    EXPECT_EQ(h.component<Image>("/Half").sprite, "bar");
}

TEST(SliderTest, ValueStaysWithinItsRange) {
    Engine engine;
    Slider& slider = engine.world().createObject("Volume").addComponent<Slider>();
    // The range is set before any value. With 10 to 20, 5 becomes 10 and 25 becomes 20; both ends
    // belong to the range.
    slider.minValue = 10;
    slider.maxValue = 20;
    const std::pair<float, float> cases[] = {{15, 15}, {5, 10}, {25, 20}, {10, 10}, {20, 20}};
    for (const auto& [in, out] : cases) {
        slider.setValue(in);
        EXPECT_EQ(slider.value(), out) << in;
    }
}

TEST(DropdownTest, OptionsAndTheOpenListFollowItsOperations) {
    test::TempDir dir;
    dir.write("Menu.json", R"({"scene": "Menu", "objects": [
        {"name": "Breed", "components": [{"type": "Dropdown", "options": ["Arab", "Shire"], "value": 1}]}]})");
    test::SceneHarness h(dir.path());
    h.load("Menu");
    Dropdown& d = h.component<Dropdown>("/Breed");
    EXPECT_THAT(d.options, ElementsAre("Arab", "Shire"));
    EXPECT_EQ(d.value, 1);
    EXPECT_FALSE(d.expanded);

    // New options go after those from the scene and do not replace them.
    d.addOptions({"Pony", "Mustang"});
    EXPECT_THAT(d.options, ElementsAre("Arab", "Shire", "Pony", "Mustang"));
    d.show();
    EXPECT_TRUE(d.expanded);
    // Showing an open list leaves it open; show() is not a toggle.
    d.show();
    EXPECT_TRUE(d.expanded);
    d.hide();
    EXPECT_FALSE(d.expanded);
    d.clearOptions();
    EXPECT_TRUE(d.options.empty());
    // After clearing, the list starts afresh with no trace of the earlier four.
    d.addOptions({"Pony"});
    EXPECT_THAT(d.options, ElementsAre("Pony"));
}

} // namespace
} // namespace paddock
