// Frame time, scaled time and the time scale, the target frame rate. Game code never reads the wall
// clock: headless runs feed a fixed frame time. While the level is held (a popup that holds it shows, or
// the window lost focus) a frame's time still passes for what goes on (the ad panel, the fader), but the
// level's clock, time(), stands: waits, timed calls and delayed removals resume where they were.
#pragma once

#include <cstdint>

namespace paddock {

class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;

    // Scaled seconds of this frame (of this physics step, inside fixedUpdate).
    float deltaTime() const { return inFixedStep_ ? kFixedDeltaTime : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    // Scaled seconds the level has run, from the first frame to the start of this one.
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    std::uint64_t frameCount() const { return frameCount_; }

    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    // This frame the level waits.
    bool levelHeld() const { return levelHeld_; }

    // Driven by the frame loop.
    void beginFrame(float unscaledDt, bool levelHeld = false) {
        unscaledDeltaTime_ = unscaledDt;
        deltaTime_ = unscaledDt * timeScale_;
        levelHeld_ = levelHeld;
    }
    void endFrame() {
        if (!levelHeld_) time_ += deltaTime_;
        unscaledTime_ += unscaledDeltaTime_;
        ++frameCount_;
    }
    void setInFixedStep(bool inStep) { inFixedStep_ = inStep; }

private:
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    double time_ = 0;
    double unscaledTime_ = 0;
    std::uint64_t frameCount_ = 0;
    float timeScale_ = 1;
    int targetFrameRate_ = -1;
    bool inFixedStep_ = false;
    bool levelHeld_ = false;
};

} // namespace paddock
