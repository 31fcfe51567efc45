// A float field that scenes and the dump see, counted in double: many small frame times added to a float
// drift by its rounding (a 600 s countdown at 144 fps would end 0.6 s early), added to a double they do
// not. A value written to the field from elsewhere is taken over at the next count.
#pragma once

namespace paddock {

class ExactCount {
public:
    void add(float& field, double delta) {
        if (field != shown_) exact_ = field;
        exact_ += delta;
        field = shown_ = static_cast<float>(exact_);
    }

private:
    double exact_ = 0;
    float shown_ = 0;
};

} // namespace paddock
