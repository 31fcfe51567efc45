// Presses at a point through the layout and its hit test.
#include "platform/ui/ScreenPress.h"

#include "platform/ui/Button.h"
#include "platform/ui/UiLayout.h"

namespace paddock {

Button* buttonReachedAt(const World& world, Vec2 screen, Vec2 point) {
    return buttonAt(layoutScreen(world, screen.x, screen.y), point.x, point.y);
}

bool reachedAtItsMiddle(const World& world, Vec2 screen, const Button& button) {
    const std::vector<UiItem> items = layoutScreen(world, screen.x, screen.y);
    for (const UiItem& item : items)
        if (item.kind == UiItem::Kind::Button && item.button.get() == &button)
            return buttonAt(items, item.rect.centerX(), item.rect.centerY()) == &button;
    return false;
}

Button* tapAt(const World& world, Vec2 screen, Vec2 point) {
    Button* b = buttonReachedAt(world, screen, point);
    if (!b || !b->pointerDown()) return nullptr;
    // Ref, not the raw pointer: a binding may remove the button's object.
    const Ref<Button> pressed = b;
    if (pressed) pressed->pointerUp();
    if (pressed) pressed->click();
    return pressed.get();
}

} // namespace paddock
