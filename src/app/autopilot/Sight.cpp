// Building the autopilot's sight from the window's own layout of the UI and the world view's focus.
#include "app/autopilot/Sight.h"

#include "platform/Engine.h"
#include "platform/backend/sdl2/UiLayout.h"
#include "platform/components/RenderShape.h"
#include "platform/motor/PlayerMotor.h"
#include "platform/physics/Collider.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace paddock {
namespace {

// The screen the autopilot lays the UI out on, as a landscape window would.
constexpr float kScreenWidth = 1280, kScreenHeight = 720;

float brightness(const Color& c) {
    return std::max({c.r, c.g, c.b});
}

bool partOf(const SceneObject& o, const SceneObject* body) {
    for (const SceneObject* p = &o; p; p = p->parent())
        if (p == body) return true;
    return false;
}

// A button's label: its own text, else the first text drawn inside it, else its object's name.
std::string labelOf(const std::vector<UiItem>& items, std::size_t at) {
    const UiItem& b = items[at];
    if (!b.text.empty()) return b.text;
    for (std::size_t i = at + 1; b.labelled && i < items.size(); ++i)
        if (items[i].kind == UiItem::Kind::Text && items[i].object && partOf(*items[i].object, b.object))
            return items[i].text;
    return b.object ? b.object->name() : std::string();
}

void addItems(const std::vector<UiItem>& items, Sight& sight) {
    float darkest = 1, brightest = 0;
    for (const UiItem& item : items)
        if (item.kind == UiItem::Kind::Button) {
            darkest = std::min(darkest, brightness(item.color));
            brightest = std::max(brightest, brightness(item.color));
        }
    for (std::size_t i = 0; i < items.size(); ++i) {
        const UiItem& item = items[i];
        if (item.kind == UiItem::Kind::Text) sight.texts.push_back(item.text);
        if (item.kind == UiItem::Kind::Choice && !item.text.empty()) sight.choices.push_back(item.text);
        if (item.kind == UiItem::Kind::Bar && item.object)
            sight.bars.push_back({item.object->name(), item.fill});
        if (item.kind != UiItem::Kind::Button || !item.button) continue;
        const bool lit = brightest - darkest > 0.2f && brightness(item.color) == brightest;
        sight.buttons.push_back({labelOf(items, i), item.pressable, lit, item.button});
    }
}

// Drawn with a see-through part, as the level's spots to walk into are.
bool drawnAsMarker(const SceneObject& o) {
    for (const RenderShape* r : o.getComponents<RenderShape>())
        if (r->enabled() && r->color.a < 1.0f) return true;
    return false;
}

// The body the axes move; before a level runs, the horse or the player on show.
SceneObject* focusObject(Engine& engine) {
    if (SceneObject* driven = engine.motor().drivenBody(); driven && driven->activeInHierarchy())
        return driven;
    static const TagId animal{"Animal"};
    static const TagId player{"Player"};
    if (SceneObject* o = engine.world().findWithTag(animal)) return o;
    return engine.world().findWithTag(player);
}

} // namespace

bool SeenVolume::covers(const Vec3& point, float margin) const {
    return std::abs(point.x - center.x) <= halfExtents.x + margin &&
           std::abs(point.z - center.z) <= halfExtents.z + margin;
}

const SeenButton* Sight::button(const std::string& label) const {
    for (const SeenButton& b : buttons)
        if (b.label == label) return &b;
    return nullptr;
}

float Sight::barFill(const std::string& word) const {
    for (const SeenBar& bar : bars)
        if (lowered(bar.name).find(word) != std::string::npos) return bar.fill;
    return 1;
}

std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

Sight look(Engine& engine) {
    Sight sight;
    addItems(layoutScreen(engine.world(), kScreenWidth, kScreenHeight), sight);
    const SceneObject* body = focusObject(engine);
    if (body) {
        sight.hasBody = true;
        sight.bodyId = body;
        sight.bodyPosition = body->position();
        sight.bodyForward = body->forward();
    }
    engine.world().forEachObject([&](SceneObject& o) {
        if (!o.activeInHierarchy() || partOf(o, body)) return;
        for (const Collider* c : o.getComponents<Collider>()) {
            if (!c->enabled()) continue;
            Vec3 min, max;
            c->worldBounds(min, max);
            SeenVolume v{o.tag(), (min + max) * 0.5f, (max - min) * 0.5f, c->isTrigger && drawnAsMarker(o)};
            (c->isTrigger ? sight.triggers : sight.solids).push_back(std::move(v));
        }
    });
    return sight;
}

} // namespace paddock
