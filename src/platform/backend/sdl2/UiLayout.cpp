// Collecting and placing the UI panel's items.
#include "platform/backend/sdl2/UiLayout.h"

#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>

namespace paddock {
namespace {

// Turns the scene's canvases into a flat list of positioned items. Collecting walks the object
// trees and makes one block for each enabled canvas that has something to show, headed by its
// object's name. Placing then wraps the texts with the caller's measure and stacks the blocks in
// columns, starting each in the least filled one. Button items refer to the world's own buttons,
// so a placed list must not be used after those are gone.
bool namedLikeBar(const std::string& name) {
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("bar") != std::string::npos;
}

// Only the first child is looked at. With no enabled text there the result is null, and the button
// is shown under its object's name.
const Text* buttonLabel(const SceneObject& o) {
    const SceneObject* first = o.child(0);
    const Text* t = first ? first->getComponent<Text>() : nullptr;
    return t && t->enabled() ? t : nullptr;
}

// Gathers one canvas's items, parents before children. That order matters: a button records its
// label in labels_ before the walk reaches the child holding it, so the label is not listed again
// as a text.
class BlockCollector {
public:
    explicit BlockCollector(std::vector<UiItem>& items) : items_(items) {}

    void visit(const SceneObject& o) {
        if (!o.activeInHierarchy()) return;
        itemsOf(o);
        for (std::size_t i = 0; i < o.childCount(); ++i) {
            const SceneObject& c = *o.child(i);
            // The test ignores whether the nested canvas is enabled, so a disabled one hides its
            // items here too.
            if (!c.getComponent<Canvas>()) visit(c); // a nested canvas makes a block of its own
        }
    }

private:
    void add(UiItem::Kind kind, std::string text, float fill = 0) {
        UiItem item;
        item.kind = kind;
        item.text = std::move(text);
        item.fill = fill;
        items_.push_back(std::move(item));
    }

    void itemsOf(const SceneObject& o) {
        if (Button* b = o.getComponent<Button>()) {
            const Text* label = buttonLabel(o);
            if (label) labels_.insert(label);
            UiItem item;
            item.kind = UiItem::Kind::Button;
            item.text = label && !label->text.empty() ? label->text : o.name();
            item.pressable = b->canBePressed();
            item.button = b;
            items_.push_back(std::move(item));
        }
        for (const Text* t : o.getComponents<Text>())
            if (t->enabled() && !t->text.empty() && !labels_.contains(t)) add(UiItem::Kind::Text, t->text);
        for (const Image* image : o.getComponents<Image>())
            if (image->enabled() && (image->fillAmount() < 1.0f || namedLikeBar(o.name())))
                add(UiItem::Kind::Bar, o.name(), image->fillAmount());
        for (const Slider* s : o.getComponents<Slider>()) {
            const float span = s->maxValue - s->minValue;
            // The fill is the value's share of the range: 15 between 10 and 20 gives 0.5. An empty
            // range gives 0 instead of a division by zero.
            add(UiItem::Kind::Bar, o.name(), span != 0.0f ? (s->value() - s->minValue) / span : 0.0f);
        }
        for (const Dropdown* d : o.getComponents<Dropdown>()) {
            // The sign is tested before the cast, which would turn a negative value into a huge
            // index.
            const bool valid = d->value >= 0 && static_cast<std::size_t>(d->value) < d->options.size();
            add(UiItem::Kind::Choice,
                o.name() + ": " + (valid ? d->options[static_cast<std::size_t>(d->value)] : "(none)"));
            if (d->expanded)
                for (const std::string& option : d->options)
                    add(UiItem::Kind::Text, "  - " + option);
        }
    }

    std::vector<UiItem>& items_;
    std::set<const Text*> labels_;
};

void collectFrom(const SceneObject& o, std::vector<std::vector<UiItem>>& blocks) {
    if (!o.activeInHierarchy()) return;
    if (const Canvas* canvas = o.getComponent<Canvas>(); canvas && canvas->enabled()) {
        std::vector<UiItem> items;
        BlockCollector(items).visit(o);
        if (!items.empty()) {
            UiItem heading;
            heading.kind = UiItem::Kind::Heading;
            heading.text = o.name();
            items.insert(items.begin(), std::move(heading));
            blocks.push_back(std::move(items));
        }
    }
    // Children are searched even below a disabled canvas, so an enabled canvas nested in one still
    // gets its block.
    for (std::size_t i = 0; i < o.childCount(); ++i)
        collectFrom(*o.child(i), blocks);
}

} // namespace

std::vector<std::vector<UiItem>> collectCanvasBlocks(const World& world) {
    std::vector<std::vector<UiItem>> blocks;
    for (const auto& root : world.roots())
        collectFrom(*root, blocks);
    for (const auto& root : world.keptAlive())
        collectFrom(*root, blocks);
    return blocks;
}

// Fills each line greedily. If every character measures 1 and the width is 7, "aa bbb cc" becomes
// "aa bbb" and "cc". Runs of spaces shrink to one, blank lines are kept, and an empty text gives
// one empty line.
std::vector<std::string> wrapText(const std::string& text, int width, const TextMeasure& measure) {
    std::vector<std::string> lines;
    std::istringstream paragraphs(text);
    std::string paragraph;
    while (std::getline(paragraphs, paragraph)) {
        std::istringstream words(paragraph);
        std::string word, line;
        while (words >> word) {
            const std::string longer = line.empty() ? word : line + ' ' + word;
            // A word wider than the limit is not split; it takes a line to itself and sticks out.
            if (!line.empty() && measure(longer) > width) {
                lines.push_back(line);
                line = word;
            } else {
                line = longer;
            }
        }
        lines.push_back(line);
    }
    if (lines.empty()) lines.emplace_back();
    return lines;
}

std::vector<UiItem> placeBlocks(std::vector<std::vector<UiItem>> blocks, const UiArea& area,
                                const TextMeasure& measure) {
    std::vector<UiItem> placed;
    const int columns = std::max(1, area.columns);
    // Only the gaps between columns are taken off: 320 wide with 3 columns and a gap of 10 gives
    // (320 - 20) / 3 = 100.
    const int columnWidth = (area.bounds.w - (columns - 1) * area.gap) / columns;
    const int bottom = area.bounds.y + area.bounds.h;
    // The next free y in each column.
    std::vector<int> used(static_cast<std::size_t>(columns), area.bounds.y);
    for (auto& block : blocks) {
        auto column = static_cast<std::size_t>(std::min_element(used.begin(), used.end()) - used.begin());
        if (used[column] != area.bounds.y) used[column] += area.blockGap;
        // Counted over the whole block, so a block enters each column at most once, wrapping from
        // the last to the first. Once all are used up, the item that does not fit and the rest of
        // its block are dropped, while later blocks still get their try.
        std::size_t columnsTried = 1;
        auto put = [&](UiItem item, int height) {
            while (used[column] + height > bottom) {
                if (columnsTried >= used.size()) return false;
                column = (column + 1) % used.size();
                ++columnsTried;
            }
            item.rect = {area.bounds.x + static_cast<int>(column) * (columnWidth + area.gap), used[column],
                         columnWidth, height};
            used[column] += height + area.gap;
            placed.push_back(std::move(item));
            return true;
        };
        for (UiItem& item : block) {
            bool fits = true;
            switch (item.kind) {
            case UiItem::Kind::Button:
                fits = put(std::move(item), area.buttonHeight);
                break;
            case UiItem::Kind::Bar:
                fits = put(std::move(item), area.barHeight);
                break;
            case UiItem::Kind::Heading:
            case UiItem::Kind::Choice:
            case UiItem::Kind::Text:
                for (std::string& line : wrapText(item.text, columnWidth - 8, measure)) {
                    // Copied, not moved, because each wrapped line becomes an item of its own with
                    // the same kind.
                    UiItem part = item;
                    part.text = std::move(line);
                    if (!(fits = put(std::move(part), area.lineHeight))) break;
                }
                break;
            }
            if (!fits) break;
        }
    }
    return placed;
}

} // namespace paddock
