// Drawing the top-down world view.
#include "platform/backend/sdl2/WorldView.h"

#include "platform/Engine.h"
#include "platform/physics/Collider.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/gtc/constants.hpp>

namespace paddock {
namespace {

// Draws a flat map of the scene through a Painter: grid first, then collider outlines, then the
// markers of animals and players on top. draw() first moves focus_ to the followed object, and
// toScreen() turns world positions into pixels from that focus, the panel's rectangle and the
// zoom. Everything drawn goes through toScreen(), so focus_ must be set before the helpers run.
// Colours come from tagColour(), which is also open to other code.
constexpr float kGridStep = 5.0f;

struct NamedColour {
    const char* tag;
    Rgba colour;
};
// Tags are compared exactly, upper and lower case included, so "Water" would not find "water" and
// would get a hashed colour.
constexpr NamedColour kTagColours[] = {
    {"Player", {70, 140, 255, 255}},
    {"Animal", {205, 140, 60, 255}},
    {"PlayerVehicle", {150, 110, 220, 255}},
    {"water", {60, 190, 230, 255}},
    {"meat", {190, 90, 60, 255}},
    {"CP", {250, 215, 40, 255}},
    {"checkpoint", {240, 190, 60, 255}},
    {"racer", {220, 90, 150, 255}},
    {"Rival", {230, 60, 60, 255}},
};

Rgba withAlpha(Rgba c, std::uint8_t a) {
    c.a = a;
    return c;
}

// The outline pushed `pixels` outwards from its centre.
std::vector<Point2> grown(std::vector<Point2> outline, float pixels) {
    Point2 centre;
    // The centre is the average of the corners. An empty outline skips both loops and comes back
    // empty, without dividing by its size.
    for (const Point2& p : outline) {
        centre.x += p.x / static_cast<float>(outline.size());
        centre.y += p.y / static_cast<float>(outline.size());
    }
    for (Point2& p : outline) {
        // The distance is held at 1 or more so that a corner on the centre does not divide by
        // zero. A corner at (30, 40) from the centre is 50 away, and 4 pixels of growth move it by
        // (2.4, 3.2).
        const float d = std::max(std::hypot(p.x - centre.x, p.y - centre.y), 1.0f);
        p = {p.x + (p.x - centre.x) / d * pixels, p.y + (p.y - centre.y) / d * pixels};
    }
    return outline;
}

} // namespace

Rgba tagColour(const std::string& tag) {
    if (tag == kUntagged) return {150, 150, 150, 255};
    for (const NamedColour& n : kTagColours)
        if (tag == n.tag) return n.colour;
    // Other tags get a steady colour of their own from their name.
    const std::size_t h = std::hash<std::string>{}(tag);
    // Each channel lies between 90 and 239, bright enough for the dark background. A hash of 1000
    // gives (190, 93, 90). std::hash only promises the same result within one run of the program.
    return {static_cast<std::uint8_t>(90 + h % 150), static_cast<std::uint8_t>(90 + (h >> 8) % 150),
            static_cast<std::uint8_t>(90 + (h >> 16) % 150), 255};
}

// Returns null when neither tag is found, so callers must check.
SceneObject* WorldView::focusObject(Engine& engine) {
    static const TagId animal{"Animal"};
    static const TagId player{"Player"};
    if (SceneObject* o = engine.world().findWithTag(animal)) return o;
    return engine.world().findWithTag(player);
}

void WorldView::zoom(int steps) {
    // Steps multiply, so one in and one out cancel unless a limit is hit: 18 goes to 20.7 and
    // back. The lower limit also keeps the scale above zero, which drawGrid() divides by.
    pixelsPerUnit_ = std::clamp(pixelsPerUnit_ * std::pow(1.15f, static_cast<float>(steps)), 3.0f, 120.0f);
}

// The height p.y is ignored. z is subtracted because screen y grows downwards. In an 800 by 600
// panel at (0, 0), with the focus at the origin and 18 pixels per unit, the point x 2, z 1 lands
// at (436, 282).
Point2 WorldView::toScreen(const Vec3& p) const {
    return {static_cast<float>(x_) + static_cast<float>(w_) / 2 + (p.x - focus_.x) * pixelsPerUnit_,
            static_cast<float>(y_) + static_cast<float>(h_) / 2 - (p.z - focus_.z) * pixelsPerUnit_};
}

void WorldView::draw(Engine& engine, Painter& painter) {
    // With nothing to follow, the view stays where it last was.
    if (SceneObject* f = focusObject(engine)) focus_ = f->position();
    painter.setClip(x_, y_, w_, h_);
    painter.fillRect(x_, y_, w_, h_, {34, 52, 34, 255});
    drawGrid(painter);
    drawColliders(engine, painter);
    static const TagId player{"Player"};
    static const TagId animal{"Animal"};
    for (SceneObject* o : engine.world().findAllWithTag(animal))
        if (o->activeInHierarchy()) drawMarker(*o, painter, tagColour("Animal"));
    for (SceneObject* o : engine.world().findAllWithTag(player))
        if (o->activeInHierarchy()) drawMarker(*o, painter, tagColour("Player"));
    painter.clearClip();
}

void WorldView::drawGrid(Painter& painter) {
    const Rgba minor{50, 72, 50, 255};
    const Rgba axis{80, 110, 80, 255};
    const float halfW = static_cast<float>(w_) / 2 / pixelsPerUnit_;
    const float halfH = static_cast<float>(h_) / 2 / pixelsPerUnit_;
    // Starts on the grid line at or before the left edge; floor also rounds the right way for
    // negative values. With the focus at 3 and 22.2 units either side, the edge is -19.2 and the
    // first line -20.
    for (float gx = std::floor((focus_.x - halfW) / kGridStep) * kGridStep; gx <= focus_.x + halfW;
         gx += kGridStep) {
        const Point2 a = toScreen({gx, 0, focus_.z - halfH}), b = toScreen({gx, 0, focus_.z + halfH});
        // The exact comparison works because the lines are whole multiples of 5, which floats hold
        // without rounding at ordinary distances.
        painter.line(a, b, gx == 0.0f ? axis : minor);
    }
    for (float gz = std::floor((focus_.z - halfH) / kGridStep) * kGridStep; gz <= focus_.z + halfH;
         gz += kGridStep) {
        const Point2 a = toScreen({focus_.x - halfW, 0, gz}), b = toScreen({focus_.x + halfW, 0, gz});
        painter.line(a, b, gz == 0.0f ? axis : minor);
    }
}

void WorldView::drawColliders(Engine& engine, Painter& painter) {
    static const TagId cp{"CP"};
    static const TagId player{"Player"};
    static const TagId animal{"Animal"};
    engine.world().forEachObject([&](SceneObject& o) {
        if (!o.activeInHierarchy()) return;
        // Kept per object, so one with several colliders is named once.
        bool labelled = false;
        for (const Collider* c : o.getComponents<Collider>()) {
            if (!c->enabled()) continue;
            // Stays empty for colliders that are neither boxes nor spheres, and then no name is
            // written on their account.
            std::vector<Point2> outline;
            if (const auto* box = dynamic_cast<const BoxCollider*>(c)) {
                const WorldBox wb = box->worldBox();
                // Only the box's x and z half axes are used, turned by its rotation, so the shape
                // is its middle slice seen from above. The corners below go round in order; any
                // other order would make the polygon cross itself.
                const Vec3 ax = wb.rotation * Vec3{wb.halfExtents.x, 0, 0};
                const Vec3 az = wb.rotation * Vec3{0, 0, wb.halfExtents.z};
                for (const Vec3& corner :
                     {wb.center - ax - az, wb.center + ax - az, wb.center + ax + az, wb.center - ax + az})
                    outline.push_back(toScreen(corner));
            } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(c)) {
                const Vec3 centre = sphere->worldCenter();
                const float r = sphere->worldRadius();
                constexpr int kSides = 24;
                // A circle of 24 points, 15 degrees apart, at the full radius of the sphere.
                for (int i = 0; i < kSides; ++i) {
                    const float a = glm::two_pi<float>() * static_cast<float>(i) / kSides;
                    outline.push_back(toScreen(centre + Vec3{std::cos(a) * r, 0, std::sin(a) * r}));
                }
            }
            const bool checkpoint = o.compareTag(cp);
            const Rgba colour = tagColour(o.tag());
            if (c->isTrigger) {
                painter.fillPolygon(outline, withAlpha(colour, checkpoint ? 120 : 80));
                painter.outlinePolygon(outline, colour, true);
            } else {
                painter.fillPolygon(outline, withAlpha(colour, 200));
                painter.outlinePolygon(outline, {20, 20, 20, 255});
            }
            if (checkpoint) painter.outlinePolygon(grown(outline, 4.0f), {255, 255, 255, 255}); // stands out
            // Players and horses are named by their markers.
            if (!labelled && !outline.empty() && o.tag() != kUntagged && !o.compareTag(player) &&
                !o.compareTag(animal)) {
                // The name sits by the object's own position, which may differ from the collider's
                // centre.
                const Point2 p = toScreen(o.position());
                painter.text(o.name(), static_cast<int>(p.x) + 8, static_cast<int>(p.y) - 22,
                             {235, 235, 235, 255}, FontSize::Small);
                labelled = true;
            }
        }
    });
}

void WorldView::drawMarker(const SceneObject& o, Painter& painter, Rgba colour) {
    const Point2 c = toScreen(o.position());
    Vec3 heading = o.forward();
    heading.y = 0;
    // An object facing straight up or down has no direction on the map. Without this fallback,
    // normalising a zero vector would give NaN coordinates.
    if (heading.x == 0.0f && heading.z == 0.0f) heading = kForward;
    heading = glm::normalize(heading);
    // The tip is set in world units, so the arrow grows with the zoom: at 18 pixels per unit it is
    // 21.6 pixels long.
    const Point2 tip = toScreen(o.position() + heading * 1.2f);
    // The arrow's direction turned by a right angle and shortened to 0.45, giving a base 0.9 times
    // as wide as the arrow is long.
    const Point2 side{-(tip.y - c.y) * 0.45f, (tip.x - c.x) * 0.45f};
    painter.fillPolygon({tip, {c.x + side.x, c.y + side.y}, {c.x - side.x, c.y - side.y}}, colour);
    painter.outlinePolygon({tip, {c.x + side.x, c.y + side.y}, {c.x - side.x, c.y - side.y}},
                           {255, 255, 255, 255});
    // Seven pixels with an offset of 3 centre the square on the position; unlike the arrow, it
    // keeps its size at every zoom.
    painter.outlineRect(static_cast<int>(c.x) - 3, static_cast<int>(c.y) - 3, 7, 7, {255, 255, 255, 255});
    painter.text(o.name(), static_cast<int>(c.x) + 10, static_cast<int>(c.y) + 4, {255, 255, 255, 255},
                 FontSize::Small);
}

} // namespace paddock
