// The UI's looks.
#include "platform/backend/sdl2/UiPass.h"

#include "platform/Engine.h"
#include "platform/backend/sdl2/Quads.h"
#include "platform/backend/sdl2/TextTextures.h"
#include "platform/backend/sdl2/TextureCache.h"
#include "platform/components/CameraView.h"
#include "platform/components/RenderShape.h"
#include "platform/components/WorldLabelPlacement.h"
#include "platform/ui/Button.h"
#include "platform/ui/Minimap.h"

#include <algorithm>
#include <cmath>

namespace paddock {
namespace {

// Turns laid-out UI items into quads, with draw handing each item to the code for its kind in list
// order. Shadows and rims are submitted before the faces they lie under, so the order of the rect
// and circle calls matters. Everything goes into the shared Quads, which the window begins before
// and flushes after this pass. The pass keeps no state between calls: the held button and the knob
// position arrive in UiLook, and sizes follow each item's scale.
Color scaled(Color c, float f, float alpha = 1) {
    return {std::min(c.r * f, 1.0f), std::min(c.g * f, 1.0f), std::min(c.b * f, 1.0f), c.a * alpha};
}

// The 0.99 limit allows for float rounding, and alpha is ignored. The bar takes white to mean that
// no colour of its own was chosen.
bool isWhite(const Color& c) {
    return c.r > 0.99f && c.g > 0.99f && c.b > 0.99f;
}

} // namespace

void UiPass::text(const std::string& words, const UiRect& r, float pixels, Color color,
                  TextAlignment alignment, float rotation, bool oneLine) {
    TextTexture t = texts_.get(words, static_cast<int>(std::lround(pixels)),
                               oneLine ? 0 : static_cast<int>(r.w), alignment);
    // Shrinks by the measured overshoot: a 200 pixel wide texture in a 150 wide rectangle takes 20
    // pixel text down to 15. Rounding the new size down keeps it from growing past the edge again.
    // The test for a width above 0 protects the division when the insets of a tiny item make r.w
    // negative.
    if (oneLine && t.width > static_cast<int>(r.w) && t.width > 0) {
        pixels *= r.w / static_cast<float>(t.width);
        t = texts_.get(words, static_cast<int>(std::floor(pixels)), 0, alignment);
    }
    if (!t.texture) return;
    float x = r.x;
    if (alignment == TextAlignment::Center) x = r.x + (r.w - static_cast<float>(t.width)) / 2;
    if (alignment == TextAlignment::Right) x = r.x + r.w - static_cast<float>(t.width);
    const float y = r.y + (r.h - static_cast<float>(t.height)) / 2;
    QuadStyle s;
    s.texture = t.texture;
    s.radius = -1;
    s.rotation = rotation;
    // The offset grows with the size after shrinking: 28 pixel text gets 2 pixels, anything below
    // 14 keeps 1.
    const float shadow = std::max(1.0f, pixels / 14);
    // The shadow's alpha follows the text's, so faded text doesn't leave a dark ghost.
    s.color = {0, 0, 0, 0.45f * color.a};
    quads_.rect(std::round(x + shadow), std::round(y + shadow), static_cast<float>(t.width),
                static_cast<float>(t.height), s);
    s.color = color;
    quads_.rect(std::round(x), std::round(y), static_cast<float>(t.width), static_cast<float>(t.height), s);
}

void UiPass::draw(Engine& engine, const std::vector<UiItem>& items, const UiLook& look) {
    for (const UiItem& item : items) {
        const UiRect& r = item.rect;
        QuadStyle s;
        s.rotation = item.rotation;
        switch (item.kind) {
        case UiItem::Kind::Panel:
            s.color = item.color;
            s.radius = 14 * item.scale;
            if (!item.sprite.empty()) {
                s.texture = pictures_.picture(item.sprite);
                s.radius = 6 * item.scale;
            } else if (item.color.a > 0.6f && r.w > 200 * item.scale && r.h > 120 * item.scale) {
                // A popup's panel: a shadow behind it and a lighter top.
                QuadStyle shade = s;
                // Copied from s, the shadow keeps the panel's corners and rotation. The size
                // limits scale too: at scale 2 only a panel over 400 by 240 pixels gets here.
                shade.color = {0, 0, 0, 0.35f};
                quads_.rect(r.x + 6 * item.scale, r.y + 8 * item.scale, r.w, r.h, shade);
                s.bottomColor = scaled(item.color, 0.8f);
            }
            quads_.rect(r.x, r.y, r.w, r.h, s);
            break;
        case UiItem::Kind::Bar:
            bar(item);
            break;
        case UiItem::Kind::Button:
            button(item, look);
            break;
        case UiItem::Kind::Text:
            text(item.text, r, item.fontPixels, item.color, item.alignment, item.rotation);
            break;
        case UiItem::Kind::Choice:
            s.color = item.color;
            s.radius = 8 * item.scale;
            quads_.rect(r.x, r.y, r.w, r.h, s);
            text(item.text, {r.x + 10 * item.scale, r.y, r.w - 20 * item.scale, r.h}, item.fontPixels,
                 {1, 1, 1, 1}, TextAlignment::Left, item.rotation, true);
            break;
        case UiItem::Kind::Minimap:
            minimap(engine, item);
            break;
        case UiItem::Kind::Joystick: {
            const float radius = std::min(r.w, r.h) / 2;
            quads_.circle(r.centerX(), r.centerY(), radius, {1, 1, 1, 0.18f});
            quads_.circle(r.centerX(), r.centerY(), radius * 0.92f, {0.1f, 0.1f, 0.12f, 0.25f});
            // The knob travels 0.6 of the radius and is 0.4 wide, so a full push along one axis
            // brings its edge just to the rim. The y term below is subtracted because stick y
            // points up while screen y grows downwards.
            const float kx = r.centerX() + look.joystick.x * radius * 0.6f;
            const float ky = r.centerY() - look.joystick.y * radius * 0.6f;
            quads_.circle(kx, ky + 3, radius * 0.42f, {0, 0, 0, 0.3f});
            quads_.circle(kx, ky, radius * 0.4f, {0.95f, 0.95f, 0.95f, 0.85f});
            break;
        }
        }
    }
}

void UiPass::button(const UiItem& item, const UiLook& look) {
    const UiRect& r = item.rect;
    // Without the null test, an item with no button would match "nothing pressed" and be drawn as
    // held down.
    const bool down = look.pressed && look.pressed == item.button.get();
    // Face, icon and caption move down by this much while the shadow stays put, so a held button
    // seems to sink towards it.
    const float sink = down ? 3 * item.scale : 0;
    // At scale 1 a 40 pixel high button gets corners of 12, and from 60 pixels up they stay at 18.
    const float radius = std::min(r.h * 0.3f, 18 * item.scale);
    const Color body = buttonBodyColor(item, down);
    QuadStyle s;
    s.rotation = item.rotation;
    s.radius = radius;
    s.color = {0, 0, 0, 0.35f * body.a};
    quads_.rect(r.x, r.y + 5 * item.scale, r.w, r.h, s); // shadow
    const bool icon = !item.sprite.empty();
    const bool iconOnly = icon && !item.labelled;
    if (iconOnly) {
        // A round icon button: a coloured disc with the picture on it.
        s.color = scaled(item.color, 0.6f, item.pressable ? 1 : 0.7f);
        quads_.rect(r.x, r.y + sink, r.w, r.h, s);
        s.color = body;
        s.bottomColor = scaled(body, 0.82f);
        quads_.rect(r.x + 3 * item.scale, r.y + sink + 2 * item.scale, r.w - 6 * item.scale,
                    r.h - 6 * item.scale, s);
    } else {
        // The darker rim goes first, before bottomColor is set. The face then leaves 2 units free
        // above and 5 below, which makes the lower edge look thicker.
        s.color = scaled(body, 0.65f);
        quads_.rect(r.x, r.y + sink, r.w, r.h, s);
        s.color = scaled(body, 1.12f);
        s.bottomColor = body;
        quads_.rect(r.x + 2 * item.scale, r.y + sink + 2 * item.scale, r.w - 4 * item.scale,
                    r.h - 7 * item.scale, s);
    }
    if (icon) {
        QuadStyle p;
        p.texture = pictures_.picture(item.sprite);
        p.radius = -1;
        p.rotation = item.rotation;
        p.color = item.pressable ? Color{1, 1, 1, 1} : Color{0.7f, 0.7f, 0.7f, 0.8f};
        const float side = std::min(r.w, r.h) * (iconOnly ? 0.62f : 0.7f);
        // On a wide button the icon moves left to leave room for the caption: at 200 by 50 it is
        // 35 wide and starts 7.5 from the left edge, while at 100 by 50 it is centred.
        const float x = iconOnly || r.w < 2.2f * r.h ? r.x + (r.w - side) / 2 : r.x + r.h * 0.15f;
        quads_.rect(x, r.y + sink + (r.h - side) / 2 - 2 * item.scale, side, side, p);
    }
    if (!item.text.empty())
        text(item.text, {r.x + 8 * item.scale, r.y + sink - 2 * item.scale, r.w - 16 * item.scale, r.h},
             item.fontPixels, item.pressable ? Color{1, 1, 1, 1} : Color{0.85f, 0.85f, 0.85f, 1},
             TextAlignment::Center, item.rotation, true);
}

void UiPass::bar(const UiItem& item) {
    const UiRect& r = item.rect;
    const float radius = r.h / 2;
    QuadStyle s;
    s.rotation = item.rotation;
    s.radius = radius;
    s.color = {0.05f, 0.06f, 0.08f, 0.65f};
    quads_.rect(r.x, r.y, r.w, r.h, s);
    Color fill = isWhite(item.color) ? Color{0.36f, 0.82f, 0.34f, 1} : item.color;
    // Below a quarter the warning red replaces even a colour set on the item; exactly 0.25 keeps
    // it.
    if (item.fill < 0.25f) fill = {0.92f, 0.28f, 0.2f, 1}; // running out
    s.color = scaled(fill, 1.15f);
    s.bottomColor = scaled(fill, 0.85f);
    const float inset = 3 * item.scale;
    const float w = (r.w - 2 * inset) * std::clamp(item.fill, 0.0f, 1.0f);
    s.radius = radius - inset;
    // The fill is never narrower than its two rounded ends. In a 26 pixel high bar at scale 1 that
    // is 20 pixels, so small fills look alike, and a width of 1 or less draws nothing.
    if (w > 1) quads_.rect(r.x + inset, r.y + inset, std::max(w, 2 * s.radius), r.h - 2 * inset, s);
    if (item.object && r.h >= 18 * item.scale) {
        std::string label = item.object->name();
        // The length test keeps an object named just "Bar" from ending up with an empty label.
        if (label.size() > 3 && label.ends_with("Bar"))
            label.resize(label.size() - 3); // "StaminaBar": "Stamina"
        text(label, {r.x + r.h / 2, r.y, r.w - r.h, r.h}, r.h * 0.6f, {1, 1, 1, 0.95f}, TextAlignment::Left,
             item.rotation);
    }
}

void UiPass::minimap(Engine& engine, const UiItem& item) {
    const UiRect& r = item.rect;
    const float radius = std::min(r.w, r.h) / 2;
    const float cx = r.centerX(), cy = r.centerY();
    quads_.circle(cx, cy, radius + 4 * item.scale, {0.95f, 0.92f, 0.8f, 0.9f});
    quads_.circle(cx, cy, radius, {0.28f, 0.5f, 0.25f, 0.92f});
    const Minimap* map = item.object ? item.object->getComponent<Minimap>() : nullptr;
    static const TagId animal{"Animal"};
    const SceneObject* follow = map && map->follow ? map->follow.get() : engine.world().findWithTag(animal);
    // With nothing to follow, the empty disc drawn above is all that shows.
    if (!follow) return;
    // The map centres on the player (what the stick moves); with none, where the player's camera looks on
    // the ground, whatever offset its rig keeps, or else on the followed transform.
    const SceneObject* mover = engine.motor().axesBody();
    const Camera* eye = map ? map->playerCamera.get() : nullptr;
    const Vec3 centre = mover ? mover->position()
                        : eye ? groundInView(eye->object(), 0, follow->position())
                              : follow->position();
    const SceneObject* player = mover ? mover : follow;
    constexpr float kRange = 40; // metres from the centre to the rim
    // A map of radius 80 shows 2 pixels per metre.
    const float perMetre = radius / kRange;
    engine.world().forEachObject([&](SceneObject& o) {
        // The player is left out because it gets its own mark at the end; the followed object gets
        // no dot even when it isn't the player.
        if (!o.activeInHierarchy() || &o == follow || &o == player) return;
        const RenderShape* part = o.getComponent<RenderShape>();
        if (!part || !part->enabled() || part->shape == ShapeKind::Plane) return;
        const Vec3 d = o.position() - centre;
        // Height is ignored, so only distance along the ground counts. Objects beyond 38 metres
        // are dropped, unlike the goals below.
        const float dist = std::hypot(d.x, d.z);
        if (dist > kRange * 0.95f) return;
        // A see-through shape counts as a marker and gets a larger yellow dot instead of its own
        // colour.
        const bool marker = part->color.a < 1;
        const float dot = (marker ? 5.0f : 3.0f) * item.scale;
        quads_.circle(cx + d.x * perMetre, cy - d.z * perMetre, dot,
                      marker ? Color{1, 0.9f, 0.2f, 1}
                             : Color{part->color.r, part->color.g, part->color.b, 1});
    });
    // The labelled goals: a ringed dot in the label's colour, at the rim when farther than the map reaches.
    for (const MapDot& dot : labelDots(engine.world(), centre, kRange * 0.92f)) {
        const float x = cx + dot.east * perMetre, y = cy - dot.north * perMetre;
        quads_.circle(x, y, 7.5f * item.scale, {0.08f, 0.09f, 0.12f, 0.95f});
        quads_.circle(x, y, 5.5f * item.scale, dot.color);
    }
    // The player: a white arrow head pointing its way.
    Vec3 at = player->position() - centre;
    at.y = 0;
    // Pulls a player outside the range back to the rim: at 50 metres the offset is scaled by 0.8.
    // When the centre is the player itself, the offset is zero.
    if (glm::length(at) > kRange) at *= kRange / glm::length(at);
    const float px = cx + at.x * perMetre, py = cy - at.z * perMetre;
    const Vec3 f = player->forward();
    QuadStyle s;
    s.color = {1, 1, 1, 1};
    s.radius = 2;
    // The bar is drawn upright, so facing along +z, which is up on the map, must give 0: atan2
    // yields 90 and the subtraction removes it.
    s.rotation = glm::degrees(std::atan2(f.z, f.x)) - 90;
    quads_.rect(px - 4 * item.scale, py - 7 * item.scale, 8 * item.scale, 14 * item.scale, s);
    quads_.circle(px, py, 5 * item.scale, {1, 1, 1, 1});
}

} // namespace paddock
