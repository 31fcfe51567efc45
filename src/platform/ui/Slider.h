// A UI slider; its value is kept between its minimum and maximum.
#pragma once

#include "platform/behaviour/ClassBuilder.h"

#include <algorithm>

namespace paddock {

// Holds a number and clamps it to two bounds when it is set and when the component is attached,
// since loading writes the field directly.
class Slider : public Component {
public:
    static constexpr const char* className = "Slider";
    static void describe(ClassBuilder<Slider>& c) {
        c.field("value", &Slider::value_, "the current value");
        c.field("minValue", &Slider::minValue, "the lowest value");
        c.field("maxValue", &Slider::maxValue, "the highest value");
    }

    float minValue = 0;
    float maxValue = 1;

    float value() const { return value_; }
    void setValue(float v) {
        // std::clamp needs ordered bounds, so they are sorted first: with minValue 10 and maxValue
        // 0, setting 12 gives 10.
        value_ = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    }

protected:
    void attached() override { setValue(value_); }

private:
    float value_ = 0;
};

} // namespace paddock
