// Drawing the world labels over the 3D view and under the HUD: each word on a dark rounded plate edged
// in the label's colour, with a small pointer down to its object, sized by its distance. Where they go is
// worked out without GL (platform/components/WorldLabelPlacement.h); this only draws it.
#pragma once

namespace paddock {

class Engine;
class Quads;
class TextTextures;

class LabelPass {
public:
    LabelPass(Quads& quads, TextTextures& texts) : quads_(quads), texts_(texts) {}

    void draw(Engine& engine, int width, int height);

private:
    Quads& quads_;
    TextTextures& texts_;
};

} // namespace paddock
