// Drawing the laid-out UI as game screens: panels, needs bars, buttons with their pressed and disabled
// looks and their icons, texts with a soft shadow, drop-downs, the minimap and the on-screen joystick.
#pragma once

#include "platform/ui/UiLayout.h"

namespace paddock {

class Engine;
class Quads;
class TextTextures;
class TextureCache;

struct UiLook {
    Button* pressed = nullptr; // the button held down
    Vec2 joystick{0, 0};       // the on-screen joystick's knob, -1..1 each way
};

class UiPass {
public:
    UiPass(Quads& quads, TextTextures& texts, TextureCache& pictures)
        : quads_(quads), texts_(texts), pictures_(pictures) {}

    void draw(Engine& engine, const std::vector<UiItem>& items, const UiLook& look);
    // A text in a rectangle, wrapped to its width and centred in its height; with `oneLine`, made
    // smaller until it fits on one line.
    void text(const std::string& text, const UiRect& r, float pixels, Color color, TextAlignment alignment,
              float rotation = 0, bool oneLine = false);

private:
    void button(const UiItem& item, const UiLook& look);
    void bar(const UiItem& item);
    void minimap(Engine& engine, const UiItem& item);

    Quads& quads_;
    TextTextures& texts_;
    TextureCache& pictures_;
};

} // namespace paddock
