// Pacing the window like a phone: the game steps a fixed 1/fps each frame whatever the drawing takes,
// and the window waits for the next frame's moment (on vsync where the display paces at that rate,
// else by sleeping). It keeps each frame's working time (before the wait) and CPU time for the summary.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace paddock {

struct FrameSummary {
    std::int64_t frames = 0;
    double meanMs = 0, p99Ms = 0, cpuMsPerFrame = 0, drawCallsPerFrame = 0;
    std::string line() const;
};

class FrameClock {
public:
    explicit FrameClock(int fps) : fps_(fps) {}

    // Waits until the next frame is due, unless `vsyncPaces`; returns the fixed frame length.
    float next(bool vsyncPaces);
    // After drawing a frame: its working time so far and its draw calls.
    void frameDrawn(int drawCalls);
    FrameSummary summary() const;
    // The mean and 99th percentile of a list of frame times in milliseconds.
    static FrameSummary summarise(std::vector<double> frameMs);

private:
    int fps_;
    std::uint64_t deadline_ = 0;
    std::uint64_t frameStart_ = 0;
    std::vector<double> workMs_;
    std::int64_t drawCalls_ = 0;
    double cpuStart_ = -1;
};

} // namespace paddock
