// Queued fades.
#include "platform/components/ScreenFader.h"

#include "platform/Engine.h"

#include <algorithm>

namespace paddock {

// Fades queue up and update() plays them one at a time, moving alpha from its current value to the
// target.
void ScreenFader::describe(ClassBuilder<ScreenFader>& c) {
    c.field("color", &ScreenFader::color, "the colour that covers the screen");
    c.field("squared", &ScreenFader::squared, "the squared look the level HUD looks for");
    c.field("alpha", &ScreenFader::alpha, "0 uncovered, 1 covered");
    c.op("fadeIn", &ScreenFader::fadeIn, "cover the screen over the given seconds");
    c.op("fadeOut", &ScreenFader::fadeOut, "uncover the screen over the given seconds");
}

void ScreenFader::awake() {
    world().keepAlive(object());
}

void ScreenFader::update() {
    if (!running_) {
        if (queue_.empty()) return;
        current_ = queue_.front();
        queue_.pop_front();
        // Read when the fade starts, not when queued, so it continues from where the previous one
        // ended.
        from_ = alpha;
        elapsed_ = 0;
        running_ = true;
    }
    elapsed_ += engine().time().deltaTime();
    // Zero or negative seconds finish at once, without dividing. From alpha 0.5 to 1 over 2 s, 1 s
    // gives t 0.5 and alpha 0.75.
    const float t = current_.seconds <= 0 ? 1.0f : std::min(1.0f, elapsed_ / current_.seconds);
    alpha = from_ + (current_.target - from_) * t;
    if (t >= 1.0f) running_ = false;
}

} // namespace paddock
