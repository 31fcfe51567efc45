// The front end without a display: every frame lasts one `fps`-th of a second, no events arrive and
// nothing is drawn, so a run is the same on every machine.
#pragma once

#include "platform/backend/FrontEnd.h"

#include <cstdint>

namespace paddock {

class HeadlessFrontEnd : public FrontEnd {
public:
    explicit HeadlessFrontEnd(int fps) : frameSeconds_(1.0 / fps) {}

    bool handleEvents(Engine&) override { return true; }
    float frameSeconds() override { return static_cast<float>(frameSeconds_); }
    void endFrame(Engine&) override { ++frames_; }
    // Counted from whole frames, so the time of frame N is exactly N / fps.
    double runTime() const override { return static_cast<double>(frames_) * frameSeconds_; }

private:
    double frameSeconds_;
    std::int64_t frames_ = 0;
};

} // namespace paddock
