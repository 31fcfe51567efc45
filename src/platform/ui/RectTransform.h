// The rectangle a UI element takes on its canvas, placed the way layout designers place it:
//   anchorMin, anchorMax  corners of the anchor box, as fractions of the parent rectangle (0..1);
//   pivot                 the point the rectangle is placed and turned about, as fractions of its size;
//   offset                offset of the pivot from the anchors, in reference pixels of the canvas;
//   size                  size in reference pixels, added to the anchor box's own size;
//   rotation              degrees about the rectangle's z axis (counter-clockwise on screen), in [0, 360).
#pragma once

#include "platform/behaviour/ClassBuilder.h"
#include "platform/core/Math.h"

namespace paddock {

class RectTransform : public Component {
public:
    static constexpr const char* className = "RectTransform";
    static void describe(ClassBuilder<RectTransform>& c);

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 offset{0.0f};
    Vec2 size{100.0f, 100.0f};

    float rotation() const { return rotation_; }
    void setRotation(float degrees);
    // Turns the rectangle about its own z axis.
    void rotate(float degrees) { setRotation(rotation_ + degrees); }

protected:
    void attached() override { setRotation(rotation_); }

private:
    float rotation_ = 0;
};

} // namespace paddock
