// Building the autopilot's sight from the window's own layout of the UI and the world view's focus.
#include "app/autopilot/Sight.h"

#include "platform/Engine.h"
#include "platform/backend/sdl2/UiLayout.h"
#include "platform/backend/sdl2/WorldView.h"
#include "platform/physics/Collider.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <algorithm>
#include <cctype>

namespace paddock {
namespace {

float brightness(const Button& b) {
    const Image* image = b.object().getComponent<Image>();
    if (!image) return 1;
    return std::max({image->color.r, image->color.g, image->color.b});
}

bool partOf(const SceneObject& o, const SceneObject* body) {
    for (const SceneObject* p = &o; p; p = p->parent())
        if (p == body) return true;
    return false;
}

void addButtons(const std::vector<UiItem>& block, Sight& sight) {
    float darkest = 1, brightest = 0;
    for (const UiItem& item : block)
        if (item.kind == UiItem::Kind::Button && item.button) {
            darkest = std::min(darkest, brightness(*item.button));
            brightest = std::max(brightest, brightness(*item.button));
        }
    for (const UiItem& item : block) {
        if (item.kind == UiItem::Kind::Text) sight.texts.push_back(item.text);
        if (item.kind == UiItem::Kind::Bar) sight.bars.push_back({item.text, item.fill});
        if (item.kind != UiItem::Kind::Button || !item.button) continue;
        const float light = brightness(*item.button);
        sight.buttons.push_back(
            {item.text, item.pressable, brightest - darkest > 0.2f && light == brightest, item.button});
    }
}

} // namespace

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
    for (const std::vector<UiItem>& block : collectCanvasBlocks(engine.world()))
        addButtons(block, sight);
    const SceneObject* body = WorldView::focusObject(engine);
    if (body) {
        sight.hasBody = true;
        sight.bodyPosition = body->position();
        sight.bodyForward = body->forward();
    }
    engine.world().forEachObject([&](SceneObject& o) {
        if (!o.activeInHierarchy() || partOf(o, body)) return;
        for (const Collider* c : o.getComponents<Collider>()) {
            if (!c->enabled()) continue;
            Vec3 min, max;
            c->worldBounds(min, max);
            SeenVolume v{o.tag(), (min + max) * 0.5f, (max - min) * 0.5f};
            (c->isTrigger ? sight.triggers : sight.solids).push_back(std::move(v));
        }
    });
    return sight;
}

} // namespace paddock
