// A UI image: a sprite name, a colour and a fill amount, which is always kept within 0..1.
#pragma once

#include "platform/behaviour/ClassBuilder.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace paddock {

class Image : public Component {
public:
    static constexpr const char* className = "Image";
    static void describe(ClassBuilder<Image>& c) {
        c.field("sprite", &Image::sprite, "name of the sprite shown");
        c.field("color", &Image::color, "tint, [r, g, b, a] from 0 to 1");
        c.field("fillAmount", &Image::fill_, "how much of the image is filled, 0 to 1");
    }

    std::string sprite;
    Color color;

    float fillAmount() const { return fill_; }
    // Not a number (0/0 from an empty maximum) reads as empty.
    void setFillAmount(float amount) { fill_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f); }

protected:
    void attached() override { setFillAmount(fill_); }

private:
    float fill_ = 1.0f;
};

} // namespace paddock
