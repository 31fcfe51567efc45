// The window's keyboard: SDL keys map to the engine's key names, held keys make the movement axes, and
// the axes move the player (else the horse) at walking speed, stopped while the game is paused.
#include "app/ControlledObject.h"
#include "platform/backend/sdl2/DirectMovement.h"
#include "platform/backend/sdl2/KeyNames.h"
#include "platform/backend/sdl2/KeyboardAxes.h"

#include "platform/Engine.h"

#include <gtest/gtest.h>

#include <cmath>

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

TEST(KeyboardControlTest, TheAxesMoveThePlayerElseTheHorse) {
    Engine engine;
    SceneObject& horse = engine.world().createObject("Horse");
    horse.setTag(TagId("Animal"));
    SceneObject& player = engine.world().createObject("Player");
    player.setTag(TagId("Player"));
    engine.input().setAxis("Vertical", 1.0f);
    DirectMovement::apply(engine, playerOrHorse, 0.5f);
    EXPECT_FLOAT_EQ(player.position().z, 3.0f) << "6 units a second along +z";
    EXPECT_FLOAT_EQ(horse.position().z, 0.0f);

    player.setActive(false);
    engine.input().setAxis("Horizontal", 1.0f);
    DirectMovement::apply(engine, playerOrHorse, 1.0f);
    EXPECT_NEAR(horse.position().x, 6.0f / std::sqrt(2.0f), 1e-4) << "a diagonal is no faster";
    EXPECT_NEAR(horse.position().z, 6.0f / std::sqrt(2.0f), 1e-4);

    engine.time().setTimeScale(0);
    const Vec3 before = horse.position();
    DirectMovement::apply(engine, playerOrHorse, 1.0f);
    EXPECT_EQ(horse.position(), before) << "a paused game does not move";
}

} // namespace
} // namespace paddock
