// The labels' looks.
#include "platform/backend/sdl2/LabelPass.h"

#include "platform/Engine.h"
#include "platform/backend/sdl2/Quads.h"
#include "platform/backend/sdl2/TextTextures.h"
#include "platform/components/WorldLabel.h"
#include "platform/components/WorldLabelPlacement.h"

#include <cmath>
#include <string>

namespace paddock {

// Turns the placed labels into quads, in the order placeLabels gives them. For each one the text
// is fetched as a texture first, because its size decides the plate's size; then pointer, edge,
// plate and words are laid over one another, so their order matters.
void LabelPass::draw(Engine& engine, int width, int height) {
    const ViewSetup view = viewOf(engine.world(), width, height);
    for (const PlacedLabel& p : placeLabels(engine.world(), view, width, height)) {
        // A pinned label stands for a goal beyond the edge: its arrow shows the way, and it has no pointer.
        const std::string text = p.pinned ? std::string(p.arrow) + " " + p.label->text : p.label->text;
        const TextTexture t =
            texts_.get(text, static_cast<int>(std::lround(p.pixels)), 0, TextAlignment::Center);
        if (!t.texture) continue;
        const Color edge{p.label->color.r, p.label->color.g, p.label->color.b, 1};
        const float padX = p.pixels * 0.45f, padY = p.pixels * 0.15f;
        const float w = static_cast<float>(t.width) + 2 * padX, h = static_cast<float>(t.height) + 2 * padY;
        const float pointer = p.pinned ? 0 : p.pixels * 0.35f;
        // An unpinned plate ends one pointer length above the point, while a pinned one is centred
        // on it. At 24 pixels the pointer is 8.4 long.
        const float x = std::round(p.x - w / 2), y = std::round(p.pinned ? p.y - h / 2 : p.y - h - pointer);
        const float border = std::max(2.0f, p.pixels / 12);
        if (!p.pinned) {
            // The pointer: a diamond half under the plate, its tip on the point over the object.
            QuadStyle tip;
            tip.color = edge;
            tip.rotation = 45;
            // A square on its corner is 1.41 sides across, so half its diagonal comes to about the
            // pointer's length.
            const float side = pointer * 1.41f;
            quads_.rect(p.x - side / 2, y + h - side / 2 + pointer * 0.3f, side, side, tip);
        }
        QuadStyle plate;
        plate.radius = h * 0.35f;
        plate.color = edge;
        quads_.rect(x - border, y - border, w + 2 * border, h + 2 * border, plate);
        plate.color = {0.08f, 0.09f, 0.12f, 0.92f};
        // Taking the border off the outer radius keeps the coloured edge equally wide round the
        // corners.
        plate.radius = std::max(h * 0.35f - border, 1.0f);
        quads_.rect(x, y, w, h, plate);
        QuadStyle words;
        words.texture = t.texture;
        words.radius = -1;
        words.color = {1, 1, 1, 1};
        quads_.rect(x + padX, y + padY, static_cast<float>(t.width), static_cast<float>(t.height), words);
    }
}

} // namespace paddock
