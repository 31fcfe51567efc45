// The screen's UI without drawing: every enabled canvas on an active object is laid out by the
// RectTransforms of its elements against the canvas's reference resolution, scaled to the window
// (by the smaller of the width and height ratios, so a layout made for landscape fits a portrait
// window). Elements without a RectTransform fill their parent, except buttons, texts, bars and choices
// directly under a non-button, which stack in a centred column. A shown popup (an object with a
// PopupPanel) is drawn over every other item, whatever the sorting orders, and while one shows only the
// topmost popup's buttons are in reach. The result, in drawing order with pixel rectangles (y down),
// serves drawing, the one hit test of every positional press (mouse, touch, the autopilot, an input
// script's tap) and the layout check alike.
#pragma once

#include "platform/core/Math.h"
#include "platform/core/Slots.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace paddock {

class Button;
class SceneObject;
class World;

struct UiRect {
    float x = 0, y = 0, w = 0, h = 0; // pixels, top-left origin
    bool contains(float px, float py) const { return px >= x && py >= y && px < x + w && py < y + h; }
    bool overlaps(const UiRect& o) const {
        return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
    }
    float centerX() const { return x + w / 2; }
    float centerY() const { return y + h / 2; }
};

struct UiItem {
    enum class Kind { Panel, Bar, Button, Text, Choice, Minimap, Joystick };
    Kind kind = Kind::Panel;
    const SceneObject* object = nullptr;
    UiRect rect;
    float rotation = 0; // degrees counter-clockwise about the rectangle's centre
    float scale = 1;    // window pixels per reference pixel
    Color color;
    std::string sprite;
    std::string text;
    float fontPixels = 0;
    TextAlignment alignment = TextAlignment::Center;
    float fill = 1;                     // bars: 0..1
    bool pressable = false;             // buttons: Button::canBePressed() when laid out
    Ref<Button> button;                 // buttons
    bool labelled = false;              // buttons: a text of their own lies over them
    const SceneObject* popup = nullptr; // the innermost shown popup it is part of, null outside any
};

// The colour a button's body is drawn in: its own, greyed when it cannot be pressed, darker while held.
Color buttonBodyColor(const UiItem& item, bool down);

// Every shown canvas, lowest sorting order first, each depth first; then the shown popups, each with
// everything inside it, in the order they first show (the topmost last).
std::vector<UiItem> layoutScreen(const World& world, float width, float height);
// The shown popup drawn over the others, or null when none shows.
const SceneObject* topmostPopup(const std::vector<UiItem>& items);
// Whether a positional press may reach `item` at all: no popup shows, or it is part of the topmost one.
bool withinReach(const std::vector<UiItem>& items, const UiItem& item);
// The button a press at (x, y) reaches: the topmost button there within reach, unless a panel drawn over
// it takes the press first (a picture drawn as part of a button passes it to that button). Null when
// there is none.
Button* buttonAt(const std::vector<UiItem>& items, float x, float y);
// The laid-out button of the object at `path`, or null.
const UiItem* findButton(const std::vector<UiItem>& items, const std::string& path);

// Problems of the shown buttons: off screen (not wholly inside), or overlapping another shown button,
// one line each naming the object paths.
std::vector<std::string> layoutProblems(const std::vector<UiItem>& items, float width, float height);

} // namespace paddock
