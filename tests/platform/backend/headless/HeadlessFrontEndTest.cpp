// The headless front end: fixed frames whose run time is counted from whole frames, so the time of frame N
// is N / fps at every rate, with no drift from adding float frame times.
#include "platform/backend/headless/HeadlessFrontEnd.h"

#include "platform/Engine.h"

#include <gtest/gtest.h>

namespace paddock {
namespace {

TEST(HeadlessFrontEndTest, FramesLastOneFpsthAndTheRunTimeCountsWholeFrames) {
    for (const int fps : {20, 30, 60, 144, 300}) {
        SCOPED_TRACE(fps);
        Engine engine;
        HeadlessFrontEnd front(fps);
        EXPECT_FLOAT_EQ(front.frameSeconds(), 1.0f / static_cast<float>(fps));
        const int frames = 600 * fps;
        for (int i = 0; i < frames; ++i) {
            ASSERT_TRUE(front.handleEvents(engine));
            front.endFrame(engine);
        }
        EXPECT_DOUBLE_EQ(front.runTime(), 600.0);
    }
}

} // namespace
} // namespace paddock
