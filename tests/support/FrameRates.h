// The frame-rate table of the whole-scene tests: every whole-scene suite runs at each rate, so a fault
// that one rate hides (several physics steps in a frame, or none) shows at another. A script and a stop
// written in frames of the runner's own rate are turned into times, so each rate plays the same seconds.
// Two rules count frames, not time: the needs bars drain by the frame, and the event camera turns by the
// frame. Their checks run the same frame count at every rate (runLevelCountingFrames).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace paddock::test {

inline constexpr int kFrameRates[] = {20, 30, 60, 144, 300};

// The rate the current test's runs use; 0 before a table test set it (the runner's own rate).
int frameRate();
void setFrameRate(int fps);

// The rate a run goes at: the table's, or `ownFps` outside the table.
int runRate(int ownFps);
// `script` with every "fN" stamp turned into the time of frame N at `ownFps`, at any other rate.
std::string scriptAtRate(const std::string& script, int ownFps, int fps);
// The stop options for "N frames at `ownFps`": as they are at that rate, the same time at any other. A
// check a few frames after an action must leave room for the frames of the slowest rate (0.05 s).
std::vector<std::string> stopAtRate(const std::vector<std::string>& stop, int ownFps, int fps);
// The frame at `fps` in which an action stamped for frame `frame` at `ownFps` applies.
int frameAtRate(int frame, int ownFps, int fps);
// Seconds as an input script or the command line reads them, exact enough for any frame of the table.
std::string secondsText(double seconds);

// A suite whose tests run once for each rate of the table.
class FrameRateTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { setFrameRate(GetParam()); }
    void TearDown() override { setFrameRate(0); }
    int fps() const { return GetParam(); }
};

std::string frameRateName(const ::testing::TestParamInfo<int>& info);

} // namespace paddock::test

// Runs every TEST_P of `Suite` (a FrameRateTest) at each rate of the table.
#define PADDOCK_FRAME_RATE_TABLE(Suite)                                                                      \
    INSTANTIATE_TEST_SUITE_P(FrameRates, Suite, ::testing::ValuesIn(::paddock::test::kFrameRates),           \
                             ::paddock::test::frameRateName)
