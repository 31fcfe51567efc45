// Building the autopilot's sight from the window's own layout of the UI and the world view's focus.
#include "app/autopilot/Sight.h"

#include "app/autopilot/LitButtons.h"
#include "platform/Engine.h"
#include "platform/components/RenderShape.h"
#include "platform/physics/Collider.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScreenPress.h"
#include "platform/ui/UiLayout.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace paddock {
namespace {

// Walks from `o` up through its parents, so `o` itself counts as part of `body`. A null `body`
// matches nothing, since `p` is never null inside the loop; look() needs that to keep the whole
// world in sight when no body is found.
bool partOf(const SceneObject& o, const SceneObject* body) {
    for (const SceneObject* p = &o; p; p = p->parent())
        if (p == body) return true;
    return false;
}

// A button's label: its own text, else the first text drawn inside it, else its object's name.
std::string labelOf(const std::vector<UiItem>& items, std::size_t at) {
    const UiItem& b = items[at];
    if (!b.text.empty()) return b.text;
    // Only items after the button are searched, so a text laid out before it is never taken as its
    // label. A button that isn't `labelled` skips the search and goes by its object's name.
    for (std::size_t i = at + 1; b.labelled && i < items.size(); ++i)
        if (items[i].kind == UiItem::Kind::Text && items[i].object && partOf(*items[i].object, b.object))
            return items[i].text;
    return b.object ? b.object->name() : std::string();
}

// Under a button's object: part of that button's own drawing.
bool insideButton(const SceneObject& o) {
    // Starts at the parent: a Button on `o` itself does not count, only one further up.
    for (const SceneObject* p = o.parent(); p; p = p->parent())
        if (p->getComponent<Button>()) return true;
    return false;
}

// An opaque panel of the topmost popup over the whole screen.
bool coversTheScreen(const std::vector<UiItem>& items, const UiItem& item) {
    constexpr float kSlack = 0.5f;
    // The `item.popup` test comes first because without it a plain panel would match when no popup
    // is open, both sides being null. The slack lets an edge miss the screen's by half a unit, so
    // a panel from 0.4 to 1279.6 still covers the width.
    return item.kind == UiItem::Kind::Panel && item.popup && item.popup == topmostPopup(items) &&
           item.color.a >= 1.0f && item.rect.x <= kSlack && item.rect.y <= kSlack &&
           item.rect.x + item.rect.w >= kSightScreen.x - kSlack &&
           item.rect.y + item.rect.h >= kSightScreen.y - kSlack;
}

// Sorts one pass over the laid-out items into the lists of the sight, keeping their order. An item
// can feed more than one check, but past the Button test only buttons go on.
void addItems(const std::vector<UiItem>& items, Sight& sight) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        const UiItem& item = items[i];
        sight.covered = sight.covered || coversTheScreen(items, item);
        if (item.kind == UiItem::Kind::Text) {
            // Both lists grow together, so `textPlaces[i]` belongs to `texts[i]`.
            sight.texts.push_back(item.text);
            sight.textPlaces.push_back(item.rect);
        }
        if (item.kind == UiItem::Kind::Choice && !item.text.empty()) sight.choices.push_back(item.text);
        if (item.kind == UiItem::Kind::Bar && item.object)
            sight.bars.push_back({item.object->name(), item.fill});
        if (item.kind == UiItem::Kind::Panel && !item.sprite.empty() && item.object &&
            !insideButton(*item.object))
            sight.pictures.push_back({item.sprite, item.color, item.rect});
        if (item.kind != UiItem::Kind::Button || !item.button) continue;
        SeenButton seen;
        seen.label = labelOf(items, i);
        seen.pressable = item.pressable;
        // The hit test runs over all items at the button's middle. If something else takes the
        // press there, another button or none comes back and this one is not reachable.
        seen.reachable = buttonAt(items, item.rect.centerX(), item.rect.centerY()) == item.button.get();
        seen.button = item.button;
        seen.drawn = buttonBodyColor(item, false);
        seen.sprite = item.sprite;
        seen.group = item.object ? item.object->parent() : nullptr;
        seen.rect = item.rect;
        sight.buttons.push_back(std::move(seen));
    }
    // Runs after the loop because a button is lit only in comparison with its siblings, which must
    // all be in the list.
    markLit(sight.buttons);
}

// Drawn with a see-through part, as the level's spots to walk into are.
bool drawnAsMarker(const SceneObject& o) {
    // One enabled shape with alpha below 1 is enough; disabled shapes are ignored.
    for (const RenderShape* r : o.getComponents<RenderShape>())
        if (r->enabled() && r->color.a < 1.0f) return true;
    return false;
}

// The body the axes move, else the player's horse or the player on foot.
const SceneObject* focusObject(Engine& engine) {
    static const TagId animal{"Animal"};
    static const TagId player{"Player"};
    if (const SceneObject* moved = engine.motor().axesBody()) return moved;
    if (SceneObject* o = engine.world().findWithTag(animal)) return o;
    return engine.world().findWithTag(player);
}

// Adds `o` only if an enabled shape other than a plane draws it, so flat ground is left out.
void addShown(SceneObject& o, Sight& sight) {
    bool drawn = false;
    for (const RenderShape* part : o.getComponents<RenderShape>())
        drawn = drawn || (part->enabled() && part->shape != ShapeKind::Plane);
    if (!drawn) return;
    SeenObject seen;
    seen.name = o.name();
    seen.parentName = o.parent() ? o.parent()->name() : std::string();
    seen.tag = o.tag();
    seen.position = o.position();
    seen.object = &o;
    Vec3 min{0.0f}, max{0.0f};
    for (const Collider* c : o.getComponents<Collider>()) {
        // Set before the enabled test: an object whose colliders are all off ends with `hasVolume`
        // true and `volumeOn` false.
        seen.hasVolume = true;
        if (!c->enabled()) continue;
        Vec3 lo, hi;
        c->worldBounds(lo, hi);
        // The first enabled collider sets the box and later ones widen it. Joining the first with
        // the zero start values would stretch the box to the world's origin: colliders at x 4 to 6
        // and 5 to 9 give 4 to 9, half extent 2.5, not 0 to 9.
        min = seen.volumeOn ? glm::min(min, lo) : lo;
        max = seen.volumeOn ? glm::max(max, hi) : hi;
        seen.volumeOn = true;
        seen.trigger = seen.trigger || c->isTrigger;
    }
    if (seen.volumeOn) seen.halfExtents = (max - min) * 0.5f;
    sight.shown.push_back(std::move(seen));
}

} // namespace

// Height is ignored and the edges count as inside. With centre x 10, half extent 2 and margin 0.5,
// x 12.5 is covered and 12.6 is not; z must pass the same test.
bool SeenVolume::covers(const Vec3& point, float margin) const {
    return std::abs(point.x - center.x) <= halfExtents.x + margin &&
           std::abs(point.z - center.z) <= halfExtents.z + margin;
}

// Takes the first exact match, case included. The pointer goes into `buttons`, so it lasts only
// while this Sight lives and that list is unchanged.
const SeenButton* Sight::button(const std::string& label) const {
    for (const SeenButton& b : buttons)
        if (b.label == label) return &b;
    return nullptr;
}

float Sight::barFill(const std::string& word) const {
    // Only the bar's name is lowered, so `word` has to come in lower case.
    for (const SeenBar& bar : bars)
        if (lowered(bar.name).find(word) != std::string::npos) return bar.fill;
    // A missing bar reads as full, which keeps it above `kLowBar`.
    return 1;
}

std::string lowered(std::string text) {
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

Sight look(Engine& engine) {
    Sight sight;
    addItems(layoutScreen(engine.world(), kSightScreen.x, kSightScreen.y), sight);
    // Found before the world is walked, since the body's own parts must be left out of the volumes
    // and drawn objects.
    const SceneObject* body = focusObject(engine);
    if (body) {
        sight.hasBody = true;
        sight.bodyId = body;
        sight.bodyPosition = body->position();
        sight.bodyForward = body->forward();
    }
    engine.world().forEachObject([&](SceneObject& o) {
        if (!o.activeInHierarchy() || partOf(o, body)) return;
        // Each enabled collider becomes its own volume, so an object with two gives two entries.
        // Bounds from x 2 to 6 give centre 4 and half extent 2. Only a trigger can be a marker.
        for (const Collider* c : o.getComponents<Collider>()) {
            if (!c->enabled()) continue;
            Vec3 min, max;
            c->worldBounds(min, max);
            SeenVolume v{o.tag(), (min + max) * 0.5f, (max - min) * 0.5f, c->isTrigger && drawnAsMarker(o)};
            (c->isTrigger ? sight.triggers : sight.solids).push_back(std::move(v));
        }
        addShown(o, sight);
    });
    return sight;
}

// Tests the world anew, because `SeenButton::reachable` holds the answer from the moment of the
// look() and the screen may have changed since.
bool reachesNow(Engine& engine, const Button& button) {
    return reachedAtItsMiddle(engine.world(), kSightScreen, button);
}

} // namespace paddock
