// The one hit test of a positional press over the laid-out screen: what a mouse, a finger or the autopilot
// pressing at a point reaches, with the topmost shown popup keeping everything beneath it out of reach.
#include "platform/ui/UiLayout.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"

namespace paddock {
namespace {

// The laid-out button whose drawing `o` is part of (a picture or a panel inside it), or null.
Button* owningButton(const std::vector<UiItem>& items, const SceneObject& o) {
    for (const SceneObject* p = o.parent(); p; p = p->parent()) {
        if (!p->getComponent<Button>()) continue;
        for (const UiItem& item : items)
            if (item.kind == UiItem::Kind::Button && item.object == p) return item.button.get();
        return nullptr;
    }
    return nullptr;
}

} // namespace

const SceneObject* topmostPopup(const std::vector<UiItem>& items) {
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (it->popup) return it->popup;
    return nullptr;
}

bool withinReach(const std::vector<UiItem>& items, const UiItem& item) {
    return item.popup == topmostPopup(items);
}

Button* buttonAt(const std::vector<UiItem>& items, float x, float y) {
    const SceneObject* popup = topmostPopup(items);
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (it->popup != popup || !it->rect.contains(x, y)) continue; // beneath the popup: out of reach
        if (it->kind == UiItem::Kind::Button) return it->button.get();
        if (it->kind == UiItem::Kind::Panel && it->color.a > 0.0f)
            return it->object ? owningButton(items, *it->object)
                              : nullptr; // covered, unless it is the button's
    }
    return nullptr;
}

const UiItem* findButton(const std::vector<UiItem>& items, const std::string& path) {
    for (const UiItem& item : items)
        if (item.kind == UiItem::Kind::Button && item.object && item.object->path() == path) return &item;
    return nullptr;
}

} // namespace paddock
