// The screen's layout without a window: RectTransform anchors, pivot, offset and size against the
// canvas's reference resolution scaled to the window, the column for elements without a rectangle,
// which button a press reaches (popups first), and the layout check's findings.
#include "platform/ui/UiLayout.h"

#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PopupPanel.h"
#include "platform/ui/RectTransform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace paddock {
namespace {

using ::testing::ElementsAre;

// Builds a small screen in the engine's world with the helpers, then leaves each test to call
// layoutScreen and judge the list of items it returns. That list is a snapshot: a test that hides
// or shows something must lay the screen out again to see the change. Its order is the drawing
// order, later items over earlier ones, which is what the popup and press tests rest on.
// GoogleTest makes a fresh fixture for each test, so no object carries over.
class UiLayoutTest : public ::testing::Test {
protected:
    SceneObject& canvas() {
        // Made on first use, so its place among the world's objects depends on when a test first
        // asks for it.
        if (!canvas_) {
            canvas_ = &engine.world().createObject("Canvas");
            canvas_->addComponent<Canvas>();
        }
        return *canvas_;
    }
    // Without a `parent` the button goes on the shared canvas. Both anchors are set to the same
    // point, so `size` is the button's full size in reference units and not an addition to a
    // stretched span.
    SceneObject& button(const std::string& name, Vec2 anchor, Vec2 pivot, Vec2 offset, Vec2 size,
                        SceneObject* parent = nullptr) {
        SceneObject& o = engine.world().createObject(name);
        o.setParent(parent ? parent : &canvas());
        RectTransform& rt = o.addComponent<RectTransform>();
        rt.anchorMin = rt.anchorMax = anchor;
        rt.pivot = pivot;
        rt.offset = offset;
        rt.size = size;
        o.addComponent<Button>();
        return o;
    }
    // A popup panel of `size` in the middle of `parent`, opaque, drawn as a popup's window.
    SceneObject& popup(const std::string& name, SceneObject& parent, Vec2 offset, Vec2 size) {
        // Anchors and pivot keep their defaults, which centre the panel. With offset {0, 0} and
        // size {400, 300} at 1280x720 it covers x 440 to 840 and y 210 to 510; the press points in
        // the tests are chosen from such numbers.
        SceneObject& o = engine.world().createObject(name);
        o.setParent(&parent);
        RectTransform& rt = o.addComponent<RectTransform>();
        rt.offset = offset;
        rt.size = size;
        o.addComponent<Image>().color = {0.2f, 0.3f, 0.5f, 0.96f};
        o.addComponent<PopupPanel>();
        return o;
    }
    SceneObject& canvasOfOrder(const std::string& name, int order) {
        SceneObject& o = engine.world().createObject(name);
        o.addComponent<Canvas>().sortingOrder = order;
        return o;
    }
    // Gives the place in drawing order, so comparing two results tells which item is on top. A
    // missing name fails the test without stopping it, and 0 is returned so that the caller can go
    // on.
    std::size_t indexOf(const std::vector<UiItem>& items, const std::string& name) {
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].object && items[i].object->name() == name) return i;
        ADD_FAILURE() << name << " is not laid out";
        return 0;
    }
    // Takes the first item of that name, so names must be unique within a test. A missing name
    // records a failure and yields a default rectangle.
    UiRect rectOf(const std::vector<UiItem>& items, const std::string& name) {
        for (const UiItem& i : items)
            if (i.object && i.object->name() == name) return i.rect;
        ADD_FAILURE() << name << " is not laid out";
        return {};
    }
    Engine engine;
    // Points into the engine's world and doesn't own the object.
    SceneObject* canvas_ = nullptr;
};

TEST_F(UiLayoutTest, AnchorsPivotAndOffsetPlaceTheRectangleScaledToTheWindow) {
    button("TopLeft", {0, 1}, {0, 1}, {20, -20}, {200, 80});
    button("BottomRight", {1, 0}, {1, 0}, {-20, 20}, {160, 160});
    button("Middle", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 100}, {300, 90});
    // The scale is the smaller of w / 1280 and h / 720, so the reference screen fits both ways.
    // For 720x1280 that is min(0.5625, 1.78) = 0.5625.
    const struct { float w, h, scale; } sizes[] = {{1280, 720, 1}, {1920, 1080, 1.5f}, {720, 1280, 0.5625f}};
    for (const auto& s : sizes) {
        const auto items = layoutScreen(engine.world(), s.w, s.h);
        const UiRect tl = rectOf(items, "TopLeft"), br = rectOf(items, "BottomRight"),
                     mid = rectOf(items, "Middle");
        // Screen y runs down from the top while offset y runs up, so the offset of -20 lands at
        // +20 times the scale. At 1920x1080 the corner is at (30, 30) and the width is 300.
        EXPECT_FLOAT_EQ(tl.x, 20 * s.scale) << s.w;
        EXPECT_FLOAT_EQ(tl.y, 20 * s.scale) << s.w;
        EXPECT_FLOAT_EQ(tl.w, 200 * s.scale) << s.w;
        // Anchor and pivot are both the bottom right corner, so the margin is kept from the
        // window's real edges. In portrait the right edge is at 720 - 11.25 = 708.75.
        EXPECT_FLOAT_EQ(br.x + br.w, s.w - 20 * s.scale) << s.w;
        EXPECT_FLOAT_EQ(br.y + br.h, s.h - 20 * s.scale) << s.w;
        EXPECT_FLOAT_EQ(mid.centerX(), s.w / 2) << s.w;
        // At 1280x720 this is 360 - 100 = 260; in portrait it is 640 - 56.25 = 583.75.
        EXPECT_FLOAT_EQ(mid.centerY(), s.h / 2 - 100 * s.scale) << s.w << ": offset y is up";
        EXPECT_TRUE(layoutProblems(items, s.w, s.h).empty()) << s.w;
    }
}

TEST_F(UiLayoutTest, StretchedAnchorsFollowTheParentAndChildrenNest) {
    SceneObject& panel = engine.world().createObject("Panel");
    panel.setParent(&canvas());
    RectTransform& rt = panel.addComponent<RectTransform>();
    // The anchors span a quarter to three quarters of the parent, 320 to 960 across and 180 to 540
    // down at 1280x720. With the anchors apart, `size` is added to that span, so a negative value
    // shrinks the panel.
    rt.anchorMin = {0.25f, 0.25f};
    rt.anchorMax = {0.75f, 0.75f};
    rt.size = {-40, -40}; // 20 in from each side
    panel.addComponent<Image>();
    button("Inside", {1, 1}, {1, 1}, {0, 0}, {50, 50}, &panel);
    const auto items = layoutScreen(engine.world(), 1280, 720);
    const UiRect p = rectOf(items, "Panel"), in = rectOf(items, "Inside");
    EXPECT_FLOAT_EQ(p.x, 320 + 20);
    EXPECT_FLOAT_EQ(p.w, 640 - 40);
    EXPECT_FLOAT_EQ(p.y, 180 + 20);
    // Both sides come to 940: the panel starts at 340 and is 600 wide. Had the child been anchored
    // to the canvas, its right edge would be at 1280.
    EXPECT_FLOAT_EQ(in.x + in.w, p.x + p.w) << "anchored to the panel's top right";
    EXPECT_FLOAT_EQ(in.y, p.y);
}

// None of these buttons has a RectTransform, which is what sends them to the column. They stack in
// the order they were created, with a gap between neighbours, and the middle one of three sits at
// the window's centre.
TEST_F(UiLayoutTest, ElementsWithoutARectangleStackInACentredColumn) {
    for (const char* name : {"A", "B", "C"}) {
        SceneObject& o = engine.world().createObject(name);
        o.setParent(&canvas());
        o.addComponent<Button>();
    }
    const auto items = layoutScreen(engine.world(), 1280, 720);
    const UiRect a = rectOf(items, "A"), b = rectOf(items, "B"), c = rectOf(items, "C");
    EXPECT_LT(a.y + a.h, b.y);
    EXPECT_LT(b.y + b.h, c.y);
    EXPECT_FLOAT_EQ(b.centerX(), 640);
    EXPECT_NEAR(b.centerY(), 360, 1);
    EXPECT_TRUE(layoutProblems(items, 1280, 720).empty());
}

// The same 17 buttons must fit a wide and a tall window with none off screen and none overlapping.
TEST_F(UiLayoutTest, TooManyForOneColumnFillAGridThatFits) {
    for (int i = 0; i < 17; ++i) {
        SceneObject& o = engine.world().createObject("Level" + std::to_string(i + 1));
        o.setParent(&canvas());
        o.addComponent<Button>();
    }
    for (const auto& [w, h] : {std::pair{1280.0f, 720.0f}, std::pair{720.0f, 1280.0f}}) {
        const auto items = layoutScreen(engine.world(), w, h);
        EXPECT_TRUE(layoutProblems(items, w, h).empty()) << w << "x" << h;
        // The order along a row is checked in landscape only; in portrait the test asks just that
        // everything fits.
        if (w > h) {
            EXPECT_LT(rectOf(items, "Level1").x, rectOf(items, "Level2").x) << "row by row";
        }
    }
}

TEST_F(UiLayoutTest, APressReachesTheTopmostButtonUnlessAPanelCoversIt) {
    SceneObject& under = button("Under", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100});
    SceneObject& cover = engine.world().createObject("Cover");
    cover.setParent(&canvas());
    RectTransform& rt = cover.addComponent<RectTransform>();
    // The cover spans x 690 to 790 and the button 540 to 740, so a press at 560 meets the button
    // alone and one at 700 meets both. The cover was created later and is drawn on top.
    rt.size = {100, 100};
    rt.offset = {100, 0}; // over the right half of the button
    cover.addComponent<Image>();
    const auto items = layoutScreen(engine.world(), 1280, 720);
    EXPECT_EQ(buttonAt(items, 560, 360), under.getComponent<Button>());
    EXPECT_EQ(buttonAt(items, 700, 360), nullptr) << "the panel drawn over it takes the press";
    EXPECT_EQ(buttonAt(items, 100, 100), nullptr);
    cover.setActive(false);
    // The old list still holds the cover, so the layout is made again before the same point is
    // pressed.
    EXPECT_EQ(buttonAt(layoutScreen(engine.world(), 1280, 720), 700, 360), under.getComponent<Button>());
}

TEST_F(UiLayoutTest, APopupDrawsOverAHigherCanvasAndOnlyItsButtonsAreInReach) {
    // The popup's canvas sorts below a board whose buttons lie under and beside the popup.
    SceneObject& window = popup("Window", canvas(), {0, 0}, {400, 300});
    const Button& ok =
        *button("Ok", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 80}, &window).getComponent<Button>();
    // Order 10 would put the board above the popup's canvas, so only the popup rule can bring the
    // window to the front. "Under" covers y 220 to 300, inside the window; "Beside" covers x 20 to
    // 220 and y 620 to 700, well clear of it.
    SceneObject& board = canvasOfOrder("Board", 10);
    const Button& under =
        *button("Under", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 100}, {300, 80}, &board).getComponent<Button>();
    const Button& beside =
        *button("Beside", {0, 0}, {0, 0}, {20, 20}, {200, 80}, &board).getComponent<Button>();
    const auto items = layoutScreen(engine.world(), 1280, 720);
    EXPECT_GT(indexOf(items, "Window"), indexOf(items, "Under")) << "the popup is drawn over the board";
    EXPECT_GT(indexOf(items, "Ok"), indexOf(items, "Window"));
    EXPECT_EQ(topmostPopup(items), &window);
    EXPECT_EQ(buttonAt(items, 640, 360), &ok);
    EXPECT_EQ(buttonAt(items, 640, 260), nullptr) << "under the popup";
    EXPECT_EQ(buttonAt(items, 100, 660), nullptr) << "beside the popup, still beneath it";
    // Nothing is drawn over "Beside", yet it is out of reach: an open popup shuts off the buttons
    // outside it, not just those it covers.
    EXPECT_FALSE(withinReach(items, items[indexOf(items, "Beside")]));
    EXPECT_TRUE(withinReach(items, items[indexOf(items, "Ok")]));
    // Closing the popup must give both board buttons back, at the same points that gave nothing
    // before.
    window.setActive(false);
    const auto closed = layoutScreen(engine.world(), 1280, 720);
    EXPECT_EQ(topmostPopup(closed), nullptr);
    EXPECT_EQ(buttonAt(closed, 640, 260), &under);
    EXPECT_EQ(buttonAt(closed, 100, 660), &beside);
}

TEST_F(UiLayoutTest, TheTopmostOfTwoPopupsWins) {
    // A later sibling is over an earlier one; a popup on a higher canvas is over both.
    SceneObject& first = popup("First", canvas(), {-100, 0}, {400, 300});
    const Button& firstButton =
        *button("FirstButton", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 80}, &first).getComponent<Button>();
    SceneObject& second = popup("Second", canvas(), {100, 0}, {400, 300});
    const Button& secondButton =
        *button("SecondButton", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 80}, &second)
             .getComponent<Button>();
    // The first popup's button sticks out to the left of the second popup.
    auto items = layoutScreen(engine.world(), 1280, 720);
    EXPECT_EQ(topmostPopup(items), &second);
    EXPECT_EQ(buttonAt(items, 640, 360), &secondButton);
    EXPECT_EQ(buttonAt(items, 420, 360), nullptr) << "the first popup is beneath the second";

    SceneObject& ad = canvasOfOrder("Ad", 50);
    // This popup fills the whole reference screen. Its one button covers x 1060 to 1260 and y 20
    // to 100, so a press in the middle finds no button at all.
    SceneObject& cover = popup("Cover", ad, {0, 0}, {1280, 720});
    const Button& close =
        *button("Close", {1, 1}, {1, 1}, {-20, -20}, {200, 80}, &cover).getComponent<Button>();
    items = layoutScreen(engine.world(), 1280, 720);
    EXPECT_EQ(topmostPopup(items), &cover);
    EXPECT_EQ(buttonAt(items, 640, 360), nullptr);
    EXPECT_EQ(buttonAt(items, 1160, 60), &close);

    // With the two upper popups hidden, the first becomes the topmost and its button answers at
    // the point that was dead before.
    cover.setActive(false);
    second.setActive(false);
    items = layoutScreen(engine.world(), 1280, 720);
    EXPECT_EQ(topmostPopup(items), &first);
    EXPECT_EQ(buttonAt(items, 420, 360), &firstButton);
}

// An image drawn over a button takes the press when it is a sibling, as in the cover test. Here
// the image is the button's own child, so the button must still get it.
TEST_F(UiLayoutTest, APictureDrawnOnAButtonPassesThePressToIt) {
    SceneObject& b = button("Play", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 100});
    SceneObject& icon = engine.world().createObject("Icon");
    icon.setParent(&b);
    RectTransform& rt = icon.addComponent<RectTransform>();
    rt.size = {60, 60};
    icon.addComponent<Image>().sprite = "play";
    const auto items = layoutScreen(engine.world(), 1280, 720);
    EXPECT_EQ(buttonAt(items, 640, 360), b.getComponent<Button>());
}

TEST_F(UiLayoutTest, HiddenCanvasesAndObjectsShowNothing) {
    button("Shown", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50});
    button("Hidden", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 200}, {100, 50}).setActive(false);
    // Lays the screen out on every call, so one lambda can be asked before and after a change.
    auto names = [&] {
        std::vector<std::string> out;
        for (const UiItem& i : layoutScreen(engine.world(), 1280, 720))
            out.push_back(i.object->name());
        return out;
    };
    EXPECT_THAT(names(), ElementsAre("Shown"));
    // Only the Canvas component is switched off; its object stays active, and still nothing under
    // it may be laid out.
    canvas().getComponent<Canvas>()->setEnabled(false);
    EXPECT_THAT(names(), ElementsAre());
}

TEST_F(UiLayoutTest, TheCheckNamesButtonsOffScreenAndOverlapping) {
    // "Left" spans x 540 to 740 and "Right" 690 to 890, an overlap of 50. "Gone" hangs by its
    // bottom left corner from the window's top right corner, so it starts at x 1290 and lies above
    // y 0.
    button("Left", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100});
    button("Right", {0.5f, 0.5f}, {0.5f, 0.5f}, {150, 0}, {200, 100});
    button("Gone", {1, 1}, {0, 0}, {10, 0}, {100, 100});
    const auto items = layoutScreen(engine.world(), 1280, 720);
    // ElementsAre also fixes the order and the number of findings, and each finding gives the
    // object's full path.
    EXPECT_THAT(layoutProblems(items, 1280, 720),
                ElementsAre("/Canvas/Left overlaps /Canvas/Right", "/Canvas/Gone is off screen"));
}

} // namespace
} // namespace paddock
