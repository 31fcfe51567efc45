// Running `paddock` in its window for tests: on the display the environment names, else on a virtual
// display (Xvfb) started for the test process, with Mesa's software GL on two threads and its shader
// cache in the build folder. Window tests skip with a clear message when neither can be had.
#pragma once

#include "support/Harness.h"

#include <optional>
#include <string>
#include <vector>

namespace paddock::test {

// Empty when a display is ready; else why window tests cannot run.
std::optional<std::string> windowUnavailable();

// Runs `paddock ARGS...` in the window with a dump and a save file in a temporary folder (unless the
// arguments name their own) and silent audio.
RunResult runPaddockWindow(const std::vector<std::string>& args);

} // namespace paddock::test

// Skips the current test when there is no display for the window.
#define PADDOCK_NEEDS_WINDOW()                                                                               \
    do {                                                                                                     \
        if (auto why = ::paddock::test::windowUnavailable()) GTEST_SKIP() << *why;                           \
    } while (false)
