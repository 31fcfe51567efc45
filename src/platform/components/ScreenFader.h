// The screen fader: fade in covers the screen with its colour, fade out uncovers it, each over a given
// number of scaled seconds. A fade asked for while another runs waits in a queue, so fades never
// overlap. The fader keeps itself across scene loads.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

#include <deque>

namespace paddock {

class ScreenFader : public Behaviour {
public:
    static constexpr const char* className = "ScreenFader";
    static void describe(ClassBuilder<ScreenFader>& c);

    Color color{0, 0, 0, 1};
    bool squared = true;
    float alpha = 0;

    void fadeIn(float seconds) { queue_.push_back({1.0f, seconds}); }
    void fadeOut(float seconds) { queue_.push_back({0.0f, seconds}); }
    bool fading() const { return running_ || !queue_.empty(); }
    int queued() const { return static_cast<int>(queue_.size()); }

    void awake() override;
    void update() override;

private:
    struct Fade {
        float target;
        float seconds;
    };
    std::deque<Fade> queue_;
    Fade current_{0, 0};
    float from_ = 0;
    float elapsed_ = 0;
    bool running_ = false;
};

} // namespace paddock
