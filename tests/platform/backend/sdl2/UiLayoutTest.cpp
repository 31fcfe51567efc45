// The window's UI panel without a window: which canvases and items it shows, the labels of buttons, and
// how blocks are placed in columns and text is wrapped.
#include "platform/backend/sdl2/UiLayout.h"

#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace paddock {
namespace {

using ::testing::ElementsAre;
using Kind = UiItem::Kind;

// Ten pixels a character.
const TextMeasure kMeasure = [](const std::string& s) { return static_cast<int>(s.size()) * 10; };

// Turns each item into one line of text, so that a whole block can be matched with ElementsAre and
// a mismatch prints readably. The kind comes first, then the text, and bars and disabled buttons
// get a suffix.
std::vector<std::string> described(const std::vector<UiItem>& items) {
    std::vector<std::string> out;
    for (const UiItem& i : items) {
        // Indexed by the numeric value of the item's kind, so the order here must match the order
        // of the Kind enumerators.
        const char* kinds[] = {"heading", "text", "bar", "button", "choice"};
        std::string line = std::string(kinds[static_cast<int>(i.kind)]) + " " + i.text;
        // The fill is cut to a whole percent, not rounded. The tests use 0.25, 0.5 and 1, which a
        // float holds exactly, so 0.5 gives 50 and not 49.
        if (i.kind == Kind::Bar) line += " " + std::to_string(static_cast<int>(i.fill * 100));
        if (i.kind == Kind::Button && !i.pressable) line += " (disabled)";
        out.push_back(line);
    }
    return out;
}

// Joins the blocks in order. The heading that opens each block still shows where one canvas ends
// and the next begins.
std::vector<UiItem> flat(const std::vector<std::vector<UiItem>>& blocks) {
    std::vector<UiItem> out;
    for (const auto& b : blocks)
        out.insert(out.end(), b.begin(), b.end());
    return out;
}

// Members are initialised in the order they are declared, so the engine must come first and a
// parent before its children. The order of creation is also the order in which the tests expect
// the items to be listed.
struct Hud {
    Engine engine;
    World& w = engine.world();
    SceneObject& hud = w.createObject("HUD");
    Canvas& canvas = hud.addComponent<Canvas>();
    SceneObject& clock = w.createObject("Clock", &hud);
    Text& clockText = clock.addComponent<Text>();
    SceneObject& stamina = w.createObject("StaminaBar", &hud);
    Image& staminaImage = stamina.addComponent<Image>();
    SceneObject& icon = w.createObject("Icon", &hud);
    Image& iconImage = icon.addComponent<Image>();
    SceneObject& pause = w.createObject("PauseButton", &hud);
    Button& pauseButton = pause.addComponent<Button>();
    SceneObject& pauseLabel = w.createObject("Label", &pause);
    Text& pauseText = pauseLabel.addComponent<Text>();
    SceneObject& objectives = w.createObject("ObjectiveList", &hud);
    Dropdown& list = objectives.addComponent<Dropdown>();
    SceneObject& popups = w.createObject("PopCanvas");
    Canvas& popCanvas = popups.addComponent<Canvas>();
    SceneObject& retry = w.createObject("Retry", &popups);
    Button& retryButton = retry.addComponent<Button>();
    Hud() {
        clockText.text = "01:30";
        staminaImage.setFillAmount(1.0f); // shown for its name
        iconImage.setFillAmount(1.0f);    // a full image not named like a bar is decoration
        pauseText.text = "Pause";
        list.options = {"Find water", "Eat hay"};
        // The value is a zero-based index into the options, so 1 selects "Eat hay".
        list.value = 1;
    }
};

TEST(UiLayoutTest, EveryShownCanvasListsItsItemsDepthFirst) {
    Hud h;
    h.retryButton.interactable = false;
    EXPECT_THAT(described(flat(collectCanvasBlocks(h.w))),
                ElementsAre("heading HUD", "text 01:30", "bar StaminaBar 100", "button Pause",
                            "choice ObjectiveList: Eat hay", "heading PopCanvas", "button Retry (disabled)"))
        << "a button is labelled by its first child's text, which is not listed again";
}

TEST(UiLayoutTest, HiddenCanvasesAndObjectsAreLeftOut) {
    Hud h;
    h.canvas.setEnabled(false);
    // Retry is the only item on PopCanvas. With it inactive that canvas would have just a heading,
    // so no block is made for it.
    h.retry.setActive(false);
    EXPECT_TRUE(collectCanvasBlocks(h.w).empty()) << "a canvas with nothing to show is left out too";

    Hud g;
    g.stamina.setActive(false);
    g.pause.setActive(false);
    // A partly filled image would be listed, but its object is inactive, so no stamina bar is
    // expected below.
    g.staminaImage.setFillAmount(0.25f);
    // The same icon is left out at a full fill. At one half it counts as a bar whatever its name,
    // hence "bar Icon 50".
    g.iconImage.setFillAmount(0.5f);
    g.list.expanded = true;
    // Past the end of the two options, so the label must fall back to "(none)" instead of reading
    // outside the list. Being expanded adds one text line for each option.
    g.list.value = 7;
    EXPECT_THAT(described(collectCanvasBlocks(g.w)[0]),
                ElementsAre("heading HUD", "text 01:30", "bar Icon 50", "choice ObjectiveList: (none)",
                            "text   - Find water", "text   - Eat hay"));
}

TEST(UiLayoutTest, ANestedCanvasIsABlockOfItsOwn) {
    Hud h;
    SceneObject& inner = h.w.createObject("Tasks", &h.hud);
    inner.addComponent<Canvas>();
    SceneObject& go = h.w.createObject("GoHome", &inner);
    go.addComponent<Button>();
    const auto blocks = collectCanvasBlocks(h.w);
    // The blocks are HUD, Tasks and PopCanvas: the nested canvas comes straight after the one that
    // holds it. The check is an ASSERT because the lines below index into the result.
    ASSERT_EQ(blocks.size(), 3u);
    EXPECT_THAT(described(blocks[1]), ElementsAre("heading Tasks", "button GoHome"));
    // The five are the heading, the clock, the stamina bar, the pause button and the list. The
    // icon is full and so not counted.
    EXPECT_EQ(blocks[0].size(), 5u) << "the outer canvas does not repeat the inner one's items";
}

TEST(UiLayoutTest, BlocksGoToTheLeastFilledColumnAndRunOnWhenFull) {
    UiArea area;
    // The values are x, y, width and height. Two columns with a gap of 10 between them leave (410
    // - 10) / 2 = 200 pixels each, so the second starts at 100 + 200 + 10 = 310.
    area.bounds = {100, 0, 410, 100};
    area.columns = 2;
    area.lineHeight = 20;
    area.gap = 10;
    area.blockGap = 0;
    // Numbering restarts at line0 in each block, so a repeated line0 in the result marks the start
    // of the next block.
    auto block = [](int lines) {
        std::vector<UiItem> b(static_cast<std::size_t>(lines));
        for (int i = 0; i < lines; ++i)
            b[static_cast<std::size_t>(i)].text = "line" + std::to_string(i);
        return b;
    };
    // Lines start every 30 pixels. A fourth would span 90 to 110, past the height of 100, so the
    // first block's line3 moves to the second column. The second block follows it at 30 and 60,
    // which fills both columns.
    const auto placed = placeBlocks({block(4), block(2), block(4)}, area, kMeasure);
    std::vector<std::string> where;
    for (const UiItem& i : placed)
        where.push_back(i.text + "@" + std::to_string(i.rect.x) + "," + std::to_string(i.rect.y));
    // Columns are 200 wide at x 100 and 310; a column holds 4 lines of 20 with gaps of 10 in 100 pixels.
    EXPECT_THAT(where, ElementsAre("line0@100,0", "line1@100,30", "line2@100,60", "line3@310,0", // ran on
                                   "line0@310,30", "line1@310,60")) // second block: column 2 was less full
        << "the third block finds no room and is dropped";
    ASSERT_FALSE(placed.empty());
    EXPECT_TRUE(placed[0].rect.contains(100, 0));
    // The first item spans x from 100 up to 300. Its left edge belongs to it, while 300 is already
    // outside.
    EXPECT_FALSE(placed[0].rect.contains(300, 0));
}

TEST(UiLayoutTest, TextWrapsAtSpacesAndLineBreaks) {
    // "Your horse" is 10 characters, exactly the 100 pixels allowed, so a line may fill the width
    // completely.
    EXPECT_THAT(wrapText("Your horse is thirsty", 100, kMeasure), ElementsAre("Your horse", "is thirsty"));
    EXPECT_THAT(wrapText("a\nb c", 100, kMeasure), ElementsAre("a", "b c"));
    // The first word needs 190 pixels where 50 are allowed. It stays whole on a line of its own
    // and is not split.
    EXPECT_THAT(wrapText("unbreakablewordhere ok", 50, kMeasure), ElementsAre("unbreakablewordhere", "ok"));
    // Empty text still yields one empty line, not an empty list.
    EXPECT_THAT(wrapText("", 50, kMeasure), ElementsAre(""));
}

} // namespace
} // namespace paddock
