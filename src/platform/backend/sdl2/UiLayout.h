// The window's UI panel, without drawing: every enabled canvas on an active object, depth first, becomes
// a block of items (text lines, bars, buttons, drop-downs, sliders) placed in columns. Text is wrapped with
// the measure the caller gives, so the layout needs no font and can be checked without a window.
#pragma once

#include "platform/core/Slots.h"

#include <functional>
#include <string>
#include <vector>

namespace paddock {

class Button;
class World;

struct UiRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

struct UiItem {
    enum class Kind { Heading, Text, Bar, Button, Choice };
    Kind kind = Kind::Text;
    std::string text;
    float fill = 0;         // bars: 0..1
    bool pressable = false; // buttons: Button::canBePressed() when laid out
    Ref<Button> button;     // buttons
    UiRect rect;
};

struct UiArea {
    UiRect bounds;
    int columns = 3;
    int lineHeight = 18;
    int buttonHeight = 26;
    int barHeight = 18;
    int gap = 4;
    int blockGap = 14;
};

// Pixel width of a text in the font the panel is drawn with.
using TextMeasure = std::function<int(const std::string&)>;

// The items of every shown canvas in scene order, before placement (rects empty). Canvases without
// anything to show are left out.
std::vector<std::vector<UiItem>> collectCanvasBlocks(const World& world);
// Places the blocks in columns: each block starts in the least filled column and runs on into the next
// column when it reaches the bottom. Items that find no room are dropped.
std::vector<UiItem> placeBlocks(std::vector<std::vector<UiItem>> blocks, const UiArea& area,
                                const TextMeasure& measure);
// Splits `text` into lines no wider than `width` at spaces (a single long word stays whole), and at
// line breaks.
std::vector<std::string> wrapText(const std::string& text, int width, const TextMeasure& measure);

} // namespace paddock
