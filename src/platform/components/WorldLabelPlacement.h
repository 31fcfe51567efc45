// Where the world labels go: each enabled WorldLabel on an object active in the hierarchy is projected
// from a point `height` metres over its object to window pixels, with a text size that falls off with
// the distance but stays legible. A label off the window, or behind the camera, is pinned to the window's
// edge in the direction of its goal, with an arrow, so a goal far away is never out of sight (unless the
// label is a warning that asks not to be, `pinAtEdge` off: it is left out). And where
// their dots go on the minimap. Pure functions over the scene: the window draws what they return.
#pragma once

#include "platform/components/CameraView.h"

#include <string>
#include <vector>

namespace paddock {

class World;
class WorldLabel;

struct PlacedLabel {
    const WorldLabel* label = nullptr;
    float x = 0, y = 0; // window pixels of the point over the object, top-left origin
    float pixels = 0;   // the text's size
    float distance = 0; // metres from the eye
    // Pinned to the window's edge, at (x, y), because its point lies beyond it; `arrow` points the way.
    bool pinned = false;
    const char* arrow = "";
};

// Pinned labels keep this far inside the window's edges, and are drawn at least this large.
inline constexpr float kPinMargin = 56, kPinnedPixels = 24;

// The text size of a label at `distance` metres in a window whose view spans `verticalFov` degrees over
// `height` pixels: as if its letters stood kLetterMetres tall, kept between kSmallest and kLargest pixels.
inline constexpr float kLetterMetres = 1.6f, kSmallestPixels = 16, kLargestPixels = 40;
float labelPixels(float distance, float verticalFov, int height);

// The labels to draw, farthest first so the nearer ones are drawn over them, the pinned ones last.
std::vector<PlacedLabel> placeLabels(const World& world, const ViewSetup& view, int width, int height);

struct MapDot {
    float east = 0, north = 0; // metres from the map's centre along +x and +z, pulled in to the rim
    Color color;
    bool atRim = false; // farther than `range`: drawn at the rim, in its direction
};

// A dot for each shown label with `minimapDot` set, around `centre` on a map reaching `range` metres.
std::vector<MapDot> labelDots(const World& world, const Vec3& centre, float range);

} // namespace paddock
