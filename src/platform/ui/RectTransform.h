// A UI rectangle, laid out against its parent's rectangle: anchorMin and anchorMax pick a region of the
// parent (0..1, (0, 0) its bottom-left corner), size is added to that region's size, and the pivot
// point of the rectangle (0..1 of itself) sits at the matching point of the region moved by offset.
// Offset and size are in reference pixels of the canvas, scaled with the window. rotation turns the
// rectangle about its pivot, in degrees counter-clockwise.
#pragma once

#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

class RectTransform : public Component {
public:
    static constexpr const char* className = "RectTransform";
    static void describe(ClassBuilder<RectTransform>& c) {
        c.field("anchorMin", &RectTransform::anchorMin, "lower-left anchor in the parent, 0..1");
        c.field("anchorMax", &RectTransform::anchorMax, "upper-right anchor in the parent, 0..1");
        c.field("pivot", &RectTransform::pivot, "the point of the rectangle placed at the anchor, 0..1");
        c.field("offset", &RectTransform::offset, "the pivot's distance from the anchor, reference pixels");
        c.field("size", &RectTransform::size, "added to the anchored region's size, reference pixels");
        c.field("rotation", &RectTransform::rotation, "degrees counter-clockwise about the pivot");
    }

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 offset{0, 0};
    Vec2 size{100, 100};
    float rotation = 0;
};

} // namespace paddock
