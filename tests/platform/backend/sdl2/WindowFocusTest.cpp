// The window out of focus holds the level: from a focus loss to the focus coming back (SDL window
// events, here from an events file) the needs bars stand still, and the recorded session keeps both
// changes, so it replays headless to the same dump. A tap at the closed ad panel's button is no fault.
#include "level/GameManager.h"

#include "support/Harness.h"
#include "support/WindowRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace paddock {
namespace {

TEST(WindowFocusTest, OutOfFocusTheLevelWaitsAndTheRecordingKeepsIt) {
    PADDOCK_NEEDS_WINDOW();
    test::TempDir dir;
    const auto recorded = dir.path() / "session.txt";
    const auto windowDump = dir.path() / "window.json", headlessDump = dir.path() / "headless.json";
    const auto window = test::runPaddockWindow(
        {"--scene", "main_scene", "--set", "key=1", "--frames", "500", "--events",
         // no ad is up: the tap at the ad panel's close button does nothing
         dir.write("events.txt", "f50 tap /AdOverlay/Panel/Close\nf100 focuslost\nf400 focusgained\n")
             .string(),
         "--record", recorded.string(), "--dump", windowDump.string()});
    ASSERT_EQ(window.exitCode, 0) << window.errors;
    // Hunger drains by the frame: 100 frames before the loss and 100 after the focus came back.
    const test::Json* hunger = window.component("/HUD/Needs/HungerBar", "Image");
    ASSERT_NE(hunger, nullptr);
    EXPECT_NEAR((*hunger)["fillAmount"].get<double>(), 1 - 200 * GameManager::kHungerDrain,
                2 * GameManager::kHungerDrain);
    const std::string script = [&] {
        std::ifstream in(recorded);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }();
    EXPECT_NE(script.find("f100 focus lost"), std::string::npos) << script;
    EXPECT_NE(script.find("f400 focus gained"), std::string::npos) << script;

    const auto headless =
        test::runPaddock({"--scene", "main_scene", "--set", "key=1", "--frames", "500", "--fps", "60",
                          "--input", recorded.string(), "--dump", headlessDump.string()});
    ASSERT_EQ(headless.exitCode, 0) << headless.errors;
    EXPECT_EQ(window.dump, headless.dump);
}

} // namespace
} // namespace paddock
