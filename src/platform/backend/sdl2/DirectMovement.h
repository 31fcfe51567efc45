// Moving the player from the axes in the window. The phone game steers the player with an on-screen
// joystick that the scenes do not model, so the window front end moves the object the game names itself:
// Vertical along +z, Horizontal along +x, at a fixed walking speed.
#pragma once

#include <functional>

namespace paddock {

class Engine;
class SceneObject;

// The object the axes move now, or nullptr; the game says which (the engine knows no game tag).
using ControlledObject = std::function<SceneObject*(Engine&)>;

class DirectMovement {
public:
    static constexpr float kUnitsPerSecond = 6.0f;

    // Moves the controlled object by the current axes over `unscaledDt` seconds, scaled by the time scale
    // (a paused game does not move).
    static void apply(Engine& engine, const ControlledObject& controlled, float unscaledDt);
};

} // namespace paddock
