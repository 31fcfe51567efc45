// Level 1 won through the window by a player's input only: held keys steer the horse round the fence to
// the pond and on to the hay field, and mouse presses at the pixels of the buttons the screen shows
// (the start button, the ad's close button, the drink, eat and action buttons) do the rest; every ad is
// shown (--ads-shown), so the start ad's panel is there to close. The session recorded in the window
// replays headless to the same dump.
#include "platform/ui/AdOverlay.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiLayout.h"

#include "support/Harness.h"
#include "support/WindowRun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>

namespace paddock {
namespace {

constexpr int kLevel = 1; // "Water and hay"

// The buttons' rectangles in a 1280x720 window: each is anchored on its own, so showing them all at once
// places them where the level shows them one by one; the ad's close button is where the first ad puts it.
std::map<std::string, UiRect> buttonRects() {
    EngineOptions every;
    every.adsShown = true;
    test::SceneHarness h(test::shippedScenes(), every);
    h.engine().store().setInt("key", kLevel);
    h.load("main_scene");
    h.frames(1);
    for (const char* path : {"/PopCanvas/StartOK", "/HUD/DrinkButton", "/HUD/EatButton", "/HUD/ActionButton"})
        h.object(path).setActive(true);
    for (const char* canvas : {"/HUD", "/PopCanvas"})
        h.component<Canvas>(canvas).setEnabled(true);
    h.engine().ads().ShowInterstitial(0);
    h.frames(1);
    std::map<std::string, UiRect> rects;
    for (const UiItem& i : layoutScreen(h.engine().world(), 1280, 720))
        if (i.kind == UiItem::Kind::Button && i.object) rects[i.object->path()] = i.rect;
    return rects;
}

std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(WindowLevelWinTest, KeysAndMousePressesWinTheLevelAndTheRecordingReplaysHeadless) {
    PADDOCK_NEEDS_WINDOW();
    const auto rects = buttonRects();
    const auto press = [&](int frame, const std::string& path) {
        const auto it = rects.find(path);
        if (it == rects.end()) {
            ADD_FAILURE() << path << " is not laid out";
            return std::string();
        }
        const std::string at = std::to_string(std::lround(it->second.centerX())) + " " +
                               std::to_string(std::lround(it->second.centerY()));
        return "f" + std::to_string(frame) + " mousedown " + at + "\nf" + std::to_string(frame) +
               " mouseup " + at + "\n";
    };
    // At 60 frames a second: forward into the fence, press start, close the start ad (the level waits
    // the 7 frames it is up), back off, right, forward past the fence's end, left, forward to the pond;
    // drink; on through the meadow gate to the hay shed; eat; close the success ad.
    const std::string events =
        "f0 keydown W\n" + press(432, "/PopCanvas/StartOK") + press(440, "/AdOverlay/Panel/Close") +
        "f559 keyup W\nf559 keydown S\n"
        "f589 keyup S\nf589 keydown D\n"
        "f634 keyup D\nf634 keydown W\n"
        "f712 keyup W\nf712 keydown A\n"
        "f757 keyup A\nf757 keydown W\n" +
        press(919, "/HUD/DrinkButton") + press(925, "/HUD/ActionButton") + press(1657, "/HUD/EatButton") +
        press(1663, "/HUD/ActionButton") + press(1668, "/AdOverlay/Panel/Close");
    test::TempDir dir;
    const auto recorded = dir.path() / "session.txt";
    const auto windowDump = dir.path() / "window.json", headlessDump = dir.path() / "headless.json";
    const auto window =
        test::runPaddockWindow({"--scene", "main_scene", "--set", "key=" + std::to_string(kLevel), "--frames",
                                "1947", "--events", dir.write("events.txt", events).string(), "--record",
                                recorded.string(), "--dump", windowDump.string(), "--ads-shown"});
    ASSERT_EQ(window.exitCode, 0) << window.errors;
    const auto shown = [&](const char* path) {
        const test::Json* o = window.object(path);
        return o && (*o)["activeInHierarchy"].get<bool>();
    };
    EXPECT_TRUE(shown("/PopCanvas/LevelUpPopup"));
    EXPECT_FALSE(shown("/PopCanvas/LevelFailPopup"));
    EXPECT_EQ(window.dump["store"]["openlevel"], 2);
    const std::string script = readText(recorded);
    for (const char* line :
         {"click /PopCanvas/StartOK", "click /AdOverlay/Panel/Close", "click /HUD/DrinkButton",
          "click /HUD/EatButton", "axis Horizontal 1.00", "axis Vertical -1.00"})
        EXPECT_NE(script.find(line), std::string::npos) << line << " in\n" << script;
    for (const char* never : {" move ", " turn ", " call ", "Alpha0", "Alpha1"})
        EXPECT_EQ(script.find(never), std::string::npos) << never;

    const auto headless = test::runPaddock({"--scene", "main_scene", "--set", "key=" + std::to_string(kLevel),
                                            "--frames", "1947", "--fps", "60", "--input", recorded.string(),
                                            "--dump", headlessDump.string(), "--ads-shown"});
    ASSERT_EQ(headless.exitCode, 0) << headless.errors;
    EXPECT_EQ(readText(windowDump), readText(headlessDump));
}

} // namespace
} // namespace paddock
