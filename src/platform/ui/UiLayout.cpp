// Laying out the canvases by their RectTransforms, lifting the shown popups over the rest, and the layout
// check. The hit test over the result is in UiHitTest.cpp.
#include "platform/ui/UiLayout.h"

#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Minimap.h"
#include "platform/ui/PopupPanel.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

namespace paddock {
namespace {

// Reference-pixel sizes of elements placed without a RectTransform.
constexpr float kFlowWidth = 420;
constexpr float kFlowButton = 72;
constexpr float kFlowText = 44;
constexpr float kFlowBar = 30;
constexpr float kFlowGap = 10;

// Rectangles while laying out: y up, origin at the bottom-left of the window.
struct Box {
    float x = 0, y = 0, w = 0, h = 0;
};

// Ignores case and matches anywhere in the name, so "HealthBar" counts and so does "Barrel".
bool namedLikeBar(const std::string& name) {
    std::string lower = name;
    // The character goes through unsigned char because std::tolower is undefined for negative
    // values.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("bar") != std::string::npos;
}

// Decides which children without a RectTransform get a cell of their own. A plain container does
// not: it passes its parent's box on to its children.
bool isElement(const SceneObject& o) {
    return o.getComponent<Button>() || o.getComponent<Text>() || o.getComponent<Image>() ||
           o.getComponent<Slider>() || o.getComponent<Dropdown>() || o.getComponent<Minimap>() ||
           o.name() == "Joystick";
}

// In reference pixels, so callers multiply by the scale. The button test comes first because a
// button often carries an image too and would otherwise get the height of a bar.
float flowHeight(const SceneObject& o) {
    if (o.getComponent<Button>()) return kFlowButton;
    if (o.getComponent<Slider>() || o.getComponent<Image>()) return kFlowBar;
    return kFlowText;
}

bool hasTextInSubtree(const SceneObject& o) {
    // The words are not looked at: an enabled but empty text still counts, and its button then
    // does not fall back to showing its name.
    if (const Text* t = o.getComponent<Text>(); t && t->enabled() && o.activeInHierarchy()) return true;
    for (std::size_t i = 0; i < o.childCount(); ++i)
        if (hasTextInSubtree(*o.child(i))) return true;
    return false;
}

const SceneObject* popupOf(const SceneObject& o) {
    const PopupPanel* popup = o.getComponent<PopupPanel>();
    return popup && popup->enabled() ? &o : nullptr;
}

// The innermost popup among the object's parents, for a canvas that lies inside one.
const SceneObject* popupAbove(const SceneObject& o) {
    for (const SceneObject* p = o.parent(); p; p = p->parent())
        if (popupOf(*p)) return p;
    return nullptr;
}

// Lays out one canvas by walking its objects from the top down, handing each the box its parent
// worked out for it. The item and popup lists belong to the caller and are shared by all canvases
// of a screen, so the popup order runs across canvases.
class CanvasLayout {
public:
    CanvasLayout(std::vector<UiItem>& out, std::vector<const SceneObject*>& popups, float screenHeight,
                 float scale, const SceneObject* popup)
        : out_(out), popups_(popups), screenHeight_(screenHeight), scale_(scale), popup_(popup) {
        if (popup) enter(popup);
    }

    void visit(const SceneObject& o, const Box& box, float rotation) {
        if (!o.activeInHierarchy()) return;
        // A nested canvas that is enabled is laid out as part of the outer one, with the outer
        // scale; its own sorting order and reference resolution are not used.
        if (const Canvas* nested = o.getComponent<Canvas>(); nested && !nested->enabled()) return;
        // Kept so that siblings visited after a popup are tagged with the surrounding popup again,
        // or with none.
        const SceneObject* outer = popup_;
        if (const SceneObject* popup = popupOf(o)) {
            popup_ = popup;
            enter(popup);
        }
        visitShown(o, box, rotation);
        popup_ = outer;
    }

    void visitShown(const SceneObject& o, const Box& box, float rotation) {
        // The object's own items come before its children's, so children draw over their parent.
        itemsOf(o, box, rotation);
        // Children without a RectTransform that show something stack in a centred column, or in as many
        // columns as it takes to fit them in the parent.
        std::vector<const SceneObject*> flow;
        // Children of a button are not stacked: without a RectTransform they take the button's
        // whole box, which is how a label ends up centred on it.
        const bool underButton = o.getComponent<Button>() != nullptr;
        for (std::size_t i = 0; i < o.childCount(); ++i) {
            const SceneObject& c = *o.child(i);
            if (!underButton && !c.getComponent<RectTransform>() && c.activeInHierarchy() && isElement(c))
                flow.push_back(&c);
        }
        const std::vector<Box> cells = flowCells(flow, box);
        // A second pass in child order, rather than the stacked ones first, keeps the drawing
        // order that of the siblings.
        for (std::size_t i = 0; i < o.childCount(); ++i) {
            const SceneObject& c = *o.child(i);
            if (auto at = std::find(flow.begin(), flow.end(), &c); at != flow.end()) {
                visit(c, cells[static_cast<std::size_t>(at - flow.begin())], rotation);
            } else if (const RectTransform* rt = c.getComponent<RectTransform>()) {
                visit(c, place(*rt, box), rotation + rt->rotation());
            } else {
                visit(c, box, rotation);
            }
        }
    }

    // Returns one box per element of `flow`, in the same order; visitShown() relies on the
    // matching index.
    std::vector<Box> flowCells(const std::vector<const SceneObject*>& flow, const Box& box) const {
        std::vector<Box> cells;
        if (flow.empty()) return cells;
        const float gap = kFlowGap * scale_;
        float total = 0, tallest = 0;
        for (const SceneObject* c : flow) {
            total += flowHeight(*c) * scale_ + gap;
            tallest = std::max(tallest, flowHeight(*c) * scale_);
        }
        // One column may use up to 90% of the box's height. Ten buttons at scale 1 need 10 * (72 +
        // 10) = 820 pixels; in a box 720 high that is 820 / 648, rounded up to 2 columns. The
        // inner maximum avoids dividing by zero in a flat box.
        const auto columns =
            static_cast<std::size_t>(std::max(1.0f, std::ceil(total / std::max(box.h * 0.9f, 1.0f))));
        if (columns == 1) {
            const float w = std::min(kFlowWidth * scale_, box.w);
            float top = box.y + box.h / 2 + total / 2;
            for (const SceneObject* c : flow) {
                const float h = flowHeight(*c) * scale_;
                // Half the gap goes above each element and half below, which keeps the stack
                // centred. Two buttons in a box 720 high start from 360 + 82 = 442 and get the
                // bottoms 365 and 283, 10 pixels apart.
                top -= h + gap / 2;
                cells.push_back({box.x + (box.w - w) / 2, top, w, h});
                top -= gap / 2;
            }
            return cells;
        }
        // A grid, row by row, each cell as tall as the tallest element (less, if the rows would not fit).
        const std::size_t rows = (flow.size() + columns - 1) / columns;
        const float w = std::min(kFlowWidth * scale_, (box.w - gap) / static_cast<float>(columns) - gap);
        const float h = std::min(tallest, (box.h * 0.95f) / static_cast<float>(rows) - gap);
        // The last column has no gap after it, hence the subtraction. Two columns 420 wide make 2
        // * 430 - 10 = 850, so in a box 1280 wide they start at 215 and 645.
        const float gridW = static_cast<float>(columns) * (w + gap) - gap;
        const float gridH = static_cast<float>(rows) * (h + gap) - gap;
        for (std::size_t i = 0; i < flow.size(); ++i) {
            const float x = box.x + (box.w - gridW) / 2 + static_cast<float>(i % columns) * (w + gap);
            const float top = box.y + box.h / 2 + gridH / 2 - static_cast<float>(i / columns) * (h + gap);
            cells.push_back({x, top - h, w, h});
        }
        return cells;
    }

    // The anchors span a box in the parent, the scaled size is added to it, and the pivot is
    // placed before the corner is derived from it. Anchors and pivot at (1, 1), offset -24 and
    // size 200 by 80 in a 1280 by 720 parent at scale 1 put the pivot at (1256, 696) and the
    // bottom left corner at (1056, 616).
    Box place(const RectTransform& rt, const Box& parent) const {
        const float minX = parent.x + rt.anchorMin.x * parent.w, maxX = parent.x + rt.anchorMax.x * parent.w;
        const float minY = parent.y + rt.anchorMin.y * parent.h, maxY = parent.y + rt.anchorMax.y * parent.h;
        const float w = (maxX - minX) + rt.size.x * scale_;
        const float h = (maxY - minY) + rt.size.y * scale_;
        const float px = minX + (maxX - minX) * rt.pivot.x + rt.offset.x * scale_;
        const float py = minY + (maxY - minY) * rt.pivot.y + rt.offset.y * scale_;
        return {px - w * rt.pivot.x, py - h * rt.pivot.y, w, h};
    }

private:
    void enter(const SceneObject* popup) {
        // A popup may hold several canvases and be entered for each; it keeps its first place,
        // from which liftPopups() takes its rank.
        if (std::find(popups_.begin(), popups_.end(), popup) == popups_.end()) popups_.push_back(popup);
    }

    // The returned reference lasts only until the next add(), which may move the vector's storage,
    // so fill in one item before adding another.
    UiItem& add(UiItem::Kind kind, const SceneObject& o, const Box& box, float rotation) {
        UiItem item;
        item.kind = kind;
        item.object = &o;
        // Turns y over: boxes count up from the bottom, items down from the top. A box at y 616,
        // 80 high, on a screen 720 high lands at 720 - 696 = 24.
        item.rect = {box.x, screenHeight_ - (box.y + box.h), box.w, box.h};
        item.rotation = rotation;
        item.scale = scale_;
        item.popup = popup_;
        out_.push_back(std::move(item));
        return out_.back();
    }

    // The order of the blocks is the drawing order within one object, with its texts on top. A
    // button's image is folded into the button's item, so it does not become a panel that covers
    // the button.
    void itemsOf(const SceneObject& o, const Box& box, float rotation) {
        const Image* image = o.getComponent<Image>();
        if (image && !image->enabled()) image = nullptr;
        if (Button* b = o.getComponent<Button>()) {
            UiItem& item = add(UiItem::Kind::Button, o, box, rotation);
            item.button = b;
            // A button that cannot be pressed is still laid out; buttonBodyColor() greys it by
            // this flag.
            item.pressable = b->canBePressed();
            item.labelled = hasTextInSubtree(o);
            item.color = image ? image->color : Color{0.96f, 0.62f, 0.18f, 1};
            if (image) item.sprite = image->sprite;
            // A button with neither a text nor a picture of its own shows its name.
            item.text = item.labelled || !item.sprite.empty() ? "" : o.name();
            item.fontPixels = 26 * scale_;
        } else if (image) {
            // The name test keeps a full bar a bar: by fill alone it would turn into a panel at
            // 1.0, and buttonAt() treats visible panels, but not bars, as covering what lies
            // beneath.
            const bool bar = image->fillAmount() < 1.0f || namedLikeBar(o.name());
            UiItem& item = add(bar ? UiItem::Kind::Bar : UiItem::Kind::Panel, o, box, rotation);
            item.color = image->color;
            item.sprite = image->sprite;
            item.fill = image->fillAmount();
        }
        if (const Slider* s = o.getComponent<Slider>(); s && s->enabled()) {
            const float span = s->maxValue - s->minValue;
            UiItem& item = add(UiItem::Kind::Bar, o, box, rotation);
            item.color = {0.35f, 0.8f, 0.4f, 1};
            // A slider with equal limits reads as empty instead of dividing by zero. A value of 25
            // between 0 and 100 gives 0.25.
            item.fill = span != 0.0f ? std::clamp((s->value() - s->minValue) / span, 0.0f, 1.0f) : 0.0f;
        }
        if (const Dropdown* d = o.getComponent<Dropdown>(); d && d->enabled()) {
            // The sign is tested before the cast, which would turn -1 into a huge index.
            const bool valid = d->value >= 0 && static_cast<std::size_t>(d->value) < d->options.size();
            UiItem& item = add(UiItem::Kind::Choice, o, box, rotation);
            item.text = valid ? d->options[static_cast<std::size_t>(d->value)] : "";
            item.fontPixels = 24 * scale_;
            item.color = {0.1f, 0.12f, 0.16f, 0.8f};
            if (d->expanded)
                for (std::size_t i = 0; i < d->options.size(); ++i) {
                    Box line = box;
                    // Options open downwards, each a full box height below the last, as y points
                    // up here: a box at y 300, 40 high, puts them at 260, 220 and so on.
                    line.y = box.y - box.h * static_cast<float>(i + 1);
                    UiItem& option = add(UiItem::Kind::Choice, o, line, rotation);
                    option.text = d->options[i];
                    option.fontPixels = 22 * scale_;
                    option.color = {0.16f, 0.18f, 0.24f, 0.9f};
                }
        }
        if (const Minimap* m = o.getComponent<Minimap>(); m && m->enabled())
            add(UiItem::Kind::Minimap, o, box, rotation);
        if (o.name() == "Joystick") add(UiItem::Kind::Joystick, o, box, rotation);
        for (const Text* t : o.getComponents<Text>()) {
            if (!t->enabled() || t->text.empty()) continue;
            UiItem& item = add(UiItem::Kind::Text, o, box, rotation);
            item.text = t->text;
            item.fontPixels = t->fontSize * scale_;
            item.color = t->color;
            item.alignment = t->alignment;
        }
    }

    std::vector<UiItem>& out_;
    std::vector<const SceneObject*>& popups_; // in the order they were entered
    // Needed by add() to turn y over.
    float screenHeight_;
    // Window pixels per reference pixel.
    float scale_;
    const SceneObject* popup_; // the innermost popup being laid out
};

// Finds the outermost canvases. The search also ends at a disabled one, so an enabled canvas
// beneath it is not laid out.
void collectCanvases(const SceneObject& o, std::vector<std::pair<const SceneObject*, const Canvas*>>& found) {
    if (!o.activeInHierarchy()) return;
    if (const Canvas* canvas = o.getComponent<Canvas>()) {
        if (canvas->enabled()) found.emplace_back(&o, canvas);
        return; // canvases under it belong to its layout
    }
    for (std::size_t i = 0; i < o.childCount(); ++i)
        collectCanvases(*o.child(i), found);
}

// Moves every shown popup with everything inside it over the items outside any popup, keeping the drawing
// order within each; popups go in the order the layout entered them, so a later one (on a higher canvas,
// a later sibling, one inside another) stays over an earlier one.
void liftPopups(std::vector<UiItem>& items, const std::vector<const SceneObject*>& popups) {
    if (popups.empty()) return;
    std::map<const SceneObject*, int> rank;
    // Ranks start at 1 because 0 stands for items outside any popup.
    for (const SceneObject* popup : popups)
        rank.emplace(popup, static_cast<int>(rank.size()) + 1);
    // The sort must be stable, or items within a popup would lose their drawing order. The lookup
    // finds every popup because CanvasLayout enters one before tagging items with it.
    std::stable_sort(items.begin(), items.end(), [&rank](const UiItem& a, const UiItem& b) {
        return (a.popup ? rank.at(a.popup) : 0) < (b.popup ? rank.at(b.popup) : 0);
    });
}

} // namespace

Color buttonBodyColor(const UiItem& item, bool down) {
    Color body = item.color;
    if (!item.pressable) {
        // The weights add up to 1, so the grey stays between 0.15 and 0.85 for colours within 0 to
        // 1. The default orange (0.96, 0.62, 0.18) has a lightness of about 0.67 and becomes a
        // grey of about 0.62.
        const float l = 0.3f * body.r + 0.59f * body.g + 0.11f * body.b;
        body = {l * 0.7f + 0.15f, l * 0.7f + 0.15f, l * 0.7f + 0.15f, body.a * 0.8f};
    }
    if (down)
        body = {std::min(body.r * 0.8f, 1.0f), std::min(body.g * 0.8f, 1.0f), std::min(body.b * 0.8f, 1.0f),
                body.a};
    return body;
}

// Returns the items in drawing order, bottom first, which is why the hit test reads them from the
// back.
std::vector<UiItem> layoutScreen(const World& world, float width, float height) {
    std::vector<std::pair<const SceneObject*, const Canvas*>> canvases;
    for (const auto& root : world.roots())
        collectCanvases(*root, canvases);
    for (const auto& root : world.keptAlive())
        collectCanvases(*root, canvases);
    // Stable, so canvases of equal order keep the order they were collected in, and a keep-alive
    // one draws over the scene's.
    std::stable_sort(canvases.begin(), canvases.end(), [](const auto& a, const auto& b) {
        return a.second->sortingOrder < b.second->sortingOrder;
    });
    std::vector<UiItem> items;
    std::vector<const SceneObject*> popups;
    for (const auto& [object, canvas] : canvases) {
        const Vec2 ref = canvas->referenceResolution;
        // The smaller ratio makes the whole reference area fit: 1280 by 720 on a 1024 by 768
        // window gives min(0.8, 1.07) = 0.8. A reference size that is not positive falls back to
        // 1.
        const float scale = ref.x > 0 && ref.y > 0 ? std::min(width / ref.x, height / ref.y) : 1.0f;
        // The walk starts at the canvas and would not notice a popup further up, so that one is
        // passed in.
        CanvasLayout layout(items, popups, height, scale, popupAbove(*object));
        const Box screen{0, 0, width, height};
        if (const RectTransform* rt = object->getComponent<RectTransform>())
            layout.visit(*object, layout.place(*rt, screen), rt->rotation());
        else
            layout.visit(*object, screen, 0);
    }
    // Done after all canvases, since a popup on a low canvas must also rise over the canvases
    // above it.
    liftPopups(items, popups);
    return items;
}

// Checks buttons only, popups' included, and by their unrotated rectangles. An empty result means
// nothing was found.
std::vector<std::string> layoutProblems(const std::vector<UiItem>& items, float width, float height) {
    std::vector<std::string> problems;
    std::vector<const UiItem*> buttons;
    for (const UiItem& item : items)
        if (item.kind == UiItem::Kind::Button) buttons.push_back(&item);
    constexpr float kSlack = 0.5f; // rounding of scaled reference pixels
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const UiRect& r = buttons[i]->rect;
        if (r.x < -kSlack || r.y < -kSlack || r.x + r.w > width + kSlack || r.y + r.h > height + kSlack)
            problems.push_back(buttons[i]->object->path() + " is off screen");
        // Starting after `i` reports each pair once.
        for (std::size_t j = i + 1; j < buttons.size(); ++j) {
            UiRect a = r, b = buttons[j]->rect;
            // Shrinks a copy of the first rectangle by half a pixel on every side, so neighbours
            // that merely touch are not reported: one spanning 0 to 200 is tested as 0.5 to 199.5.
            a.x += kSlack, a.y += kSlack, a.w -= 2 * kSlack, a.h -= 2 * kSlack;
            if (a.overlaps(b))
                problems.push_back(buttons[i]->object->path() + " overlaps " + buttons[j]->object->path());
        }
    }
    return problems;
}

} // namespace paddock
