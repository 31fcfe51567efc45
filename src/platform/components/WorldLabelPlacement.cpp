// Projecting the world labels and their minimap dots.
#include "platform/components/WorldLabelPlacement.h"

#include "platform/components/WorldLabel.h"
#include "platform/scene/World.h"

#include <algorithm>
#include <cmath>

namespace paddock {
namespace {

// Labels are kept while their point lies within this many pixels past an edge: a word half out of
// the window is still read.
constexpr float kEdgeSlack = 60;

template <class F>
void forEachShownLabel(const World& world, F&& f) {
    world.forEachObject([&](SceneObject& o) {
        if (!o.activeInHierarchy()) return;
        for (const WorldLabel* label : o.getComponents<WorldLabel>())
            if (label->enabled() && !label->text.empty()) f(o, *label);
    });
}

} // namespace

float labelPixels(float distance, float verticalFov, int height) {
    const float focal = static_cast<float>(height) / 2 / std::tan(glm::radians(verticalFov) / 2);
    const float pixels = focal * kLetterMetres / std::max(distance, 0.01f);
    return std::clamp(pixels, kSmallestPixels, kLargestPixels);
}

std::vector<PlacedLabel> placeLabels(const World& world, const ViewSetup& view, int width, int height) {
    std::vector<PlacedLabel> placed;
    forEachShownLabel(world, [&](const SceneObject& o, const WorldLabel& label) {
        const auto at = toScreen(view, o.position() + Vec3{0, label.height, 0}, width, height);
        if (!at) return;
        if (at->x < -kEdgeSlack || at->y < -kEdgeSlack || at->x > static_cast<float>(width) + kEdgeSlack ||
            at->y > static_cast<float>(height) + kEdgeSlack)
            return;
        placed.push_back(
            {&label, at->x, at->y, labelPixels(at->distance, view.verticalFov, height), at->distance});
    });
    std::stable_sort(placed.begin(), placed.end(),
                     [](const PlacedLabel& a, const PlacedLabel& b) { return a.distance > b.distance; });
    return placed;
}

std::vector<MapDot> labelDots(const World& world, const Vec3& centre, float range) {
    std::vector<MapDot> dots;
    forEachShownLabel(world, [&](const SceneObject& o, const WorldLabel& label) {
        if (!label.minimapDot) return;
        const Vec3 d = o.position() - centre;
        MapDot dot{d.x, d.z, label.color, false};
        dot.color.a = 1;
        const float away = std::hypot(d.x, d.z);
        if (away > range) {
            dot.east *= range / away;
            dot.north *= range / away;
            dot.atRim = true;
        }
        dots.push_back(dot);
    });
    return dots;
}

} // namespace paddock
