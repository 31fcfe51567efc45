// UI rectangles: the fields scene files set, and the turn kept within one revolution.
#include "platform/ui/RectTransform.h"

#include <cmath>

namespace paddock {

// Binds the rectangle's fields to scene data and normalises its turn. The rotation field is
// written straight into rotation_, so a loaded angle is wrapped only when attached() passes it
// through setRotation.
void RectTransform::describe(ClassBuilder<RectTransform>& c) {
    c.field("anchorMin", &RectTransform::anchorMin, "lower-left anchor, fractions of the parent");
    c.field("anchorMax", &RectTransform::anchorMax, "upper-right anchor, fractions of the parent");
    c.field("pivot", &RectTransform::pivot, "point placed and turned about, fractions of the size");
    c.field("offset", &RectTransform::offset, "offset of the pivot from the anchors");
    c.field("size", &RectTransform::size, "size added to the anchor box, canvas units");
    c.field("rotation", &RectTransform::rotation_, "degrees about the z axis");
}

void RectTransform::setRotation(float degrees) {
    if (!std::isfinite(degrees)) degrees = 0;
    float wrapped = std::fmod(degrees, 360.0f);
    // fmod keeps the sign, so -90 becomes 270 here, while 450 is already 90.
    if (wrapped < 0) wrapped += 360.0f;
    // Adding 360 to a tiny negative such as -1e-9 rounds to exactly 360, which lies outside the
    // range.
    rotation_ = wrapped >= 360.0f ? 0.0f : wrapped;
}

} // namespace paddock
