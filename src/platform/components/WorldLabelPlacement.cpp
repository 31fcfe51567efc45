// Projecting the world labels and their minimap dots.
#include "platform/components/WorldLabelPlacement.h"

#include "platform/components/WorldLabel.h"
#include "platform/scene/World.h"

#include <algorithm>
#include <cmath>
#include <optional>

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

// The way from the window's centre towards a point beyond its edge, in window pixels (y down). A point
// behind the camera has no pixels; its side and height in the camera's own frame give the way instead
// (below the eye, as the ground behind a looking-down camera is, reads as down).
Vec2 edgeDirection(const ViewSetup& view, const Vec3& point, const std::optional<ScreenPoint>& at, float w,
                   float h) {
    Vec2 way = at ? Vec2{at->x - w / 2, at->y - h / 2} : Vec2{0, 0};
    if (!at) {
        const glm::vec4 seen = view.view * glm::vec4(point, 1);
        way = {seen.x, -seen.y};
    }
    if (glm::length(way) < 1e-3f) way = {0, 1};
    return glm::normalize(way);
}

// One of eight arrows, the one nearest the way (y down).
const char* arrowFor(const Vec2& way) {
    static const char* const arrows[8] = {"\u2192", "\u2198", "\u2193", "\u2199",
                                          "\u2190", "\u2196", "\u2191", "\u2197"};
    const float turns = std::atan2(way.y, way.x) / (2 * glm::pi<float>());
    const int sector = static_cast<int>(std::lround(turns * 8)) % 8;
    return arrows[(sector + 8) % 8];
}

// Where the line from the window's centre along `way` meets the edge drawn `kPinMargin` inside it.
void pinToEdge(PlacedLabel& p, const Vec2& way, float w, float h) {
    const float halfW = std::max(w / 2 - kPinMargin, 1.0f), halfH = std::max(h / 2 - kPinMargin, 1.0f);
    const float reach = std::min(std::abs(way.x) > 1e-6f ? halfW / std::abs(way.x) : INFINITY,
                                 std::abs(way.y) > 1e-6f ? halfH / std::abs(way.y) : INFINITY);
    p.pinned = true;
    p.arrow = arrowFor(way);
    p.pixels = std::max(p.pixels, kPinnedPixels);
    // The whole plate stays inside: its half width from the word's length at about 0.6 of the size a
    // letter, with the arrow, the space and the plate's padding.
    const float halfPlate =
        std::min((static_cast<float>(p.label->text.size()) + 2) * p.pixels * 0.3f + p.pixels * 0.5f, halfW);
    p.x = std::clamp(w / 2 + way.x * reach, kPinMargin + halfPlate, w - kPinMargin - halfPlate);
    p.y = h / 2 + way.y * reach;
}

} // namespace

float labelPixels(float distance, float verticalFov, int height) {
    const float focal = static_cast<float>(height) / 2 / std::tan(glm::radians(verticalFov) / 2);
    const float pixels = focal * kLetterMetres / std::max(distance, 0.01f);
    return std::clamp(pixels, kSmallestPixels, kLargestPixels);
}

std::vector<PlacedLabel> placeLabels(const World& world, const ViewSetup& view, int width, int height) {
    std::vector<PlacedLabel> placed;
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    forEachShownLabel(world, [&](const SceneObject& o, const WorldLabel& label) {
        const Vec3 point = o.position() + Vec3{0, label.height, 0};
        const auto at = toScreen(view, point, width, height);
        const float distance = glm::distance(point, view.eye);
        PlacedLabel p{&label, 0, 0, labelPixels(distance, view.verticalFov, height), distance};
        if (at && at->x >= -kEdgeSlack && at->y >= -kEdgeSlack && at->x <= w + kEdgeSlack &&
            at->y <= h + kEdgeSlack) {
            p.x = at->x;
            p.y = at->y;
        } else if (label.pinAtEdge) {
            pinToEdge(p, edgeDirection(view, point, at, w, h), w, h);
        } else {
            return;
        }
        placed.push_back(p);
    });
    std::stable_sort(placed.begin(), placed.end(), [](const PlacedLabel& a, const PlacedLabel& b) {
        if (a.pinned != b.pinned) return b.pinned;
        return a.distance > b.distance;
    });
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
