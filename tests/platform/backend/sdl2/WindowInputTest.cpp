// The window's input as a player gives it: mouse presses at a button's pixels press it (a release off
// the button does not click, as on a touch screen), and the session recorded as an input script replays
// headless to the same dump.
#include "platform/ui/UiLayout.h"

#include "support/Harness.h"
#include "support/WindowRun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

namespace paddock {
namespace {

// The in-process layout, the window runs and the headless replay all load this folder, so the
// pixel positions and the dumps refer to the same scene.
std::filesystem::path probeScenes() {
    return test::fixtures() / "window";
}

// Lays the scene out in-process to learn where the button is drawn. The size given to layoutScreen
// has to match the window's, or the presses would land elsewhere. When the button is missing the
// test is marked as failed, but the caller still goes on with an empty rectangle.
UiRect coverRect() {
    test::SceneHarness harness(probeScenes());
    harness.load("window_probe");
    for (const UiItem& i : layoutScreen(harness.engine().world(), 1280, 720))
        if (i.object && i.object->name() == "Cover") return i.rect;
    ADD_FAILURE() << "no Cover button";
    return {};
}

// Formats a point as the events file takes it: two whole pixel numbers with a space between, so
// 99.6 and 20.2 become "100 20".
std::string at(float x, float y) {
    return std::to_string(static_cast<int>(std::lround(x))) + " " +
           std::to_string(static_cast<int>(std::lround(y)));
}

// The events file is written into the caller's folder, which must therefore outlive the run. The
// caller can keep other files there too, such as a recording.
test::RunResult runWithEvents(const test::TempDir& dir, const std::string& events, int frames,
                              const std::vector<std::string>& more = {}) {
    std::vector<std::string> args = {
        "--scenes", probeScenes().string(), "--scene",  "window_probe",
        "--frames", std::to_string(frames), "--events", dir.write("events.txt", events).string()};
    args.insert(args.end(), more.begin(), more.end());
    return test::runPaddockWindow(args);
}

TEST(WindowInputTest, MousePressesAtAButtonsPixelsPressIt) {
    PADDOCK_NEEDS_WINDOW();
    const UiRect r = coverRect();
    const struct {
        std::string events;
        float alpha;
        const char* what;
    } cases[] = {
        {"f3 mousedown " + at(r.centerX(), r.centerY()) + "\nf4 mouseup " + at(r.centerX(), r.centerY()) +
             "\n",
         1, "a press and release on the button clicks it (the fader covers)"},
        {"f3 mousedown 640 500\nf4 mouseup 640 500\n", 0, "a press beside it does nothing"},
        {"f3 mousedown " + at(r.centerX(), r.centerY()) + "\nf4 mouseup 640 500\n", 0,
         "a release off the button is no click"},
        {"f3 tap /Canvas/Cover\n", 1, "a tap by path presses the middle of the button"},
    };
    for (const auto& c : cases) {
        // Each case gets a new folder and a new process, so a click in one cannot leave the fader
        // covered for the next.
        test::TempDir dir;
        const auto run = runWithEvents(dir, c.events, 8);
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        // The fader's alpha tells whether the click arrived: 1 when the button was clicked, 0 when
        // nothing happened.
        EXPECT_FLOAT_EQ(run.dump["fader"]["alpha"].get<float>(), c.alpha) << c.what;
    }
}

TEST(WindowInputTest, TheRecordedSessionReplaysHeadlessToTheSameDump) {
    PADDOCK_NEEDS_WINDOW();
    const UiRect r = coverRect();
    test::TempDir dir;
    const auto script = dir.path() / "recorded.txt";
    // Keys and mouse overlap on purpose: W is held from frame 2 to 9, D from 5 to 12, and the
    // button is pressed in 6 and released in 8.
    const auto window =
        runWithEvents(dir,
                      "f2 keydown W\nf5 keydown D\nf6 mousedown " + at(r.centerX(), r.centerY()) +
                          "\nf8 mouseup " + at(r.centerX(), r.centerY()) + "\nf9 keyup W\nf12 keyup D\n",
                      16, {"--record", script.string()});
    ASSERT_EQ(window.exitCode, 0) << window.errors;
    const std::string recorded = [&] {
        std::ifstream in(script);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }();
    EXPECT_NE(recorded.find("f2 keydown W"), std::string::npos) << recorded;
    // The axis that W produces is recorded beside the key itself, in the same frame.
    EXPECT_NE(recorded.find("f2 axis Vertical 1.00"), std::string::npos) << recorded;
    // The click is recorded in the frame of the release, and by the button's path instead of its
    // pixels, so the replay needs no window.
    EXPECT_NE(recorded.find("f8 click /Canvas/Cover"), std::string::npos) << recorded;
    // Runs the same 16 frames, so that both dumps are taken at the same point of the session.
    const auto headless = test::runPaddock({"--scenes", probeScenes().string(), "--scene", "window_probe",
                                            "--frames", "16", "--fps", "60", "--input", script.string()});
    ASSERT_EQ(headless.exitCode, 0) << headless.errors;
    EXPECT_EQ(window.dump, headless.dump);
}

} // namespace
} // namespace paddock
