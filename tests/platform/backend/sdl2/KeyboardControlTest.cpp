// The window's keyboard: SDL keys map to the engine's key names and back, and held keys make the
// movement axes (what the axes move is the engine's motor's business).
#include "platform/backend/sdl2/KeyNames.h"
#include "platform/backend/sdl2/KeyboardAxes.h"

#include "platform/Engine.h"

#include <gtest/gtest.h>

namespace paddock {
namespace {

// SDL key codes, spelled out since only the window code includes SDL: printable keys are their
// characters, the others their scan code with bit 30 set.
constexpr std::int32_t scanKey(int scancode) {
    return scancode | (1 << 30);
}

TEST(KeyboardControlTest, KeysMapToTheEngineNames) {
    const struct {
        std::int32_t key;
        const char* name;
    } cases[] = {{'0', "Alpha0"},
                 {'9', "Alpha9"},
                 {scanKey(98), "Alpha0"},
                 {scanKey(93), "Alpha5"},
                 {27, "Escape"},
                 {' ', "Space"},
                 {'w', "W"},
                 {'a', "A"},
                 {'s', "S"},
                 {'d', "D"},
                 {scanKey(82), "Up"},
                 {scanKey(81), "Down"},
                 {scanKey(80), "Left"},
                 {scanKey(79), "Right"}};
    for (const auto& c : cases) {
        EXPECT_EQ(engineKeyName(c.key), c.name) << c.name;
        EXPECT_TRUE(Input::isKnownKey(c.name)) << c.name;
    }
    EXPECT_EQ(engineKeyName('q'), std::nullopt);
    EXPECT_EQ(engineKeyName('\r'), std::nullopt);
}

TEST(KeyboardControlTest, HeldKeysMakeTheAxesWithoutOverridingAScriptedAxis) {
    Input input;
    KeyboardAxes axes;
    input.setAxis("Vertical", 0.5f); // as an input script would
    axes.update(input);
    EXPECT_EQ(input.getAxis("Vertical"), 0.5f) << "untouched keys leave the axis alone";
    input.keyDown("W");
    input.keyDown("Left");
    axes.update(input);
    EXPECT_EQ(input.getAxis("Vertical"), 1.0f);
    EXPECT_EQ(input.getAxis("Horizontal"), -1.0f);
    input.keyDown("Down"); // up and down together cancel
    axes.update(input);
    EXPECT_EQ(input.getAxis("Vertical"), 0.0f);
    input.keyUp("W");
    input.keyUp("Left");
    axes.update(input);
    EXPECT_EQ(input.getAxis("Vertical"), -1.0f);
    EXPECT_EQ(input.getAxis("Horizontal"), 0.0f);
}

TEST(KeyboardControlTest, EngineKeyNamesGoBackToTheirKeys) {
    for (const char* name :
         {"Alpha0", "Alpha7", "Escape", "Space", "W", "A", "S", "D", "Up", "Down", "Left", "Right"})
        EXPECT_EQ(engineKeyName(sdlKeyOf(name)), name) << name;
    EXPECT_EQ(sdlKeyOf("Q"), 0);
}

} // namespace
} // namespace paddock
