// A UI canvas. While it is disabled, nothing under it can be clicked. Its elements are laid out against
// the reference resolution and scaled to the window; canvases of higher sorting order draw on top, and a
// shown popup (PopupPanel) over them all.
#pragma once

#include "platform/behaviour/ClassBuilder.h"
#include "platform/ui/PopupPanel.h"

namespace paddock {

class Canvas : public Component {
public:
    static constexpr const char* className = "Canvas";
    static void describe(ClassBuilder<Canvas>& c) {
        c.field("referenceResolution", &Canvas::referenceResolution,
                "the screen size the layout is made for");
        c.field("sortingOrder", &Canvas::sortingOrder, "canvases of higher order draw on top");
    }

    Vec2 referenceResolution{1280, 720};
    int sortingOrder = 0;
};

// False when the object is inactive or a canvas above it (or on it) is disabled.
bool reachableOnScreen(const SceneObject& object);

} // namespace paddock
