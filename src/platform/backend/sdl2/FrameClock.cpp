// The frame clock and its summary.
#include "platform/backend/sdl2/FrameClock.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <numeric>

namespace paddock {
namespace {

// Paces frames to a target rate and gathers the cost of each. next() waits for the deadline and
// marks the frame's start, frameDrawn() records the time since that mark, and summary() condenses
// the records into averages and a p99. The two must alternate, next() first, for the times to be
// right.
double cpuSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

} // namespace

std::string FrameSummary::line() const {
    char text[256];
    std::snprintf(
        text, sizeof text,
        "%lld frames, frame time mean %.2f ms, p99 %.2f ms, CPU %.2f ms a frame, %.1f draw calls a frame",
        static_cast<long long>(frames), meanMs, p99Ms, cpuMsPerFrame, drawCallsPerFrame);
    return text;
}

float FrameClock::next(bool vsyncPaces) {
    const std::uint64_t frequency = SDL_GetPerformanceFrequency();
    const std::uint64_t period = frequency / static_cast<std::uint64_t>(fps_);
    std::uint64_t now = SDL_GetPerformanceCounter();
    // CPU time counts from the first frame, which leaves start-up out of the average.
    if (cpuStart_ < 0) cpuStart_ = cpuSeconds();
    if (deadline_ == 0) deadline_ = now;
    if (!vsyncPaces && now < deadline_) {
        const std::uint64_t wait = deadline_ - now;
        // Sleeps in whole milliseconds but 1 ms short, as SDL_Delay may overrun, and spins for the
        // rest: a wait of 5.4 ms sleeps 4 and spins about 1.4.
        if (wait * 1000 / frequency >= 2) SDL_Delay(static_cast<Uint32>(wait * 1000 / frequency - 1));
        while (SDL_GetPerformanceCounter() < deadline_) {
        }
        now = SDL_GetPerformanceCounter();
    }
    // A frame that ran long moves the beat on rather than rushing the next ones.
    deadline_ = std::max(deadline_ + period, now + period / 4);
    // When vsync paces, frames can come faster than the period and push the deadline ever further
    // ahead; this pulls it back to one period from now.
    if (deadline_ > now + 2 * period) deadline_ = now + period;
    frameStart_ = now;
    return 1.0f / static_cast<float>(fps_);
}

void FrameClock::frameDrawn(int drawCalls) {
    // The start was taken after the wait, so idle time is not counted.
    const double ms = static_cast<double>(SDL_GetPerformanceCounter() - frameStart_) * 1000.0 /
                      static_cast<double>(SDL_GetPerformanceFrequency());
    workMs_.push_back(ms);
    drawCalls_ += drawCalls;
}

// Takes a copy because it sorts; the recorded order stays as it was.
FrameSummary FrameClock::summarise(std::vector<double> frameMs) {
    FrameSummary s;
    s.frames = static_cast<std::int64_t>(frameMs.size());
    if (frameMs.empty()) return s;
    s.meanMs = std::accumulate(frameMs.begin(), frameMs.end(), 0.0) / static_cast<double>(frameMs.size());
    std::sort(frameMs.begin(), frameMs.end());
    // Nearest rank, counted from zero: 150 frames give ceil(148.5) - 1 = 148, the 149th shortest
    // time, and a single frame gives 0.
    const auto rank = static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(frameMs.size()))) - 1;
    s.p99Ms = frameMs[std::min(rank, frameMs.size() - 1)];
    return s;
}

FrameSummary FrameClock::summary() const {
    FrameSummary s = summarise(workMs_);
    if (s.frames > 0) {
        s.cpuMsPerFrame = (cpuSeconds() - cpuStart_) * 1000.0 / static_cast<double>(s.frames);
        s.drawCallsPerFrame = static_cast<double>(drawCalls_) / static_cast<double>(s.frames);
    }
    return s;
}

} // namespace paddock
