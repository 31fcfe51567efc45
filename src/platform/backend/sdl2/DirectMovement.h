// Moving the player from the axes in the window. The phone game steers the player with an on-screen
// joystick that the scenes do not model, so the window front end moves the active object tagged
// "Player" (else "Animal") itself: Vertical along +z, Horizontal along +x, at a fixed walking speed.
#pragma once

namespace paddock {

class Engine;
class SceneObject;

class DirectMovement {
public:
    static constexpr float kUnitsPerSecond = 6.0f;

    // The object the axes move now, or nullptr.
    static SceneObject* controlled(Engine& engine);
    // Moves it by the current axes over `unscaledDt` seconds, scaled by the time scale (a paused game
    // does not move).
    static void apply(Engine& engine, float unscaledDt);
};

} // namespace paddock
