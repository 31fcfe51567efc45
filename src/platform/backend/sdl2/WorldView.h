// The world seen from above on the x/z plane (+z up the screen), centred on the active object tagged
// "Animal", else "Player". Colliders are drawn by tag colour: solids filled, triggers translucent with a
// dashed outline, active checkpoints ("CP") highlighted, and the player marked with its heading.
#pragma once

#include "platform/backend/sdl2/Painter.h"
#include "platform/core/Math.h"

namespace paddock {

class Engine;
class SceneObject;

class WorldView {
public:
    WorldView(int x, int y, int w, int h) : x_(x), y_(y), w_(w), h_(h) {}

    void draw(Engine& engine, Painter& painter);
    // Mouse wheel: zoom in (positive) or out.
    void zoom(int steps);
    static SceneObject* focusObject(Engine& engine);

private:
    Point2 toScreen(const Vec3& world) const;
    void drawGrid(Painter& painter);
    void drawColliders(Engine& engine, Painter& painter);
    void drawMarker(const SceneObject& o, Painter& painter, Rgba colour);

    int x_, y_, w_, h_;
    float pixelsPerUnit_ = 18.0f;
    Vec3 focus_{0.0f};
};

// The colour objects with this tag are drawn in; untagged objects are grey.
Rgba tagColour(const std::string& tag);

} // namespace paddock
