// The ad panel, its countdown and its close button.
#include "platform/ui/AdOverlay.h"

#include "platform/Engine.h"
#include "platform/core/TimeSlack.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <cmath>

namespace paddock {
namespace {

constexpr int kSortingOrder = 1000; // over every canvas of the game

// Both anchors get the same point, so the anchor box has no extent and `size` is the element's
// whole size. `offset` then runs from that point of the parent to the element's pivot.
RectTransform& place(SceneObject& o, Vec2 anchor, Vec2 pivot, Vec2 offset, Vec2 size) {
    auto& r = o.addComponent<RectTransform>();
    r.anchorMin = r.anchorMax = anchor;
    r.pivot = pivot;
    r.offset = offset;
    r.size = size;
    return r;
}

Text& label(SceneObject& o, const std::string& text, float fontSize, Color color) {
    auto& t = o.addComponent<Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.color = color;
    return t;
}

} // namespace

void AdOverlay::describe(ClassBuilder<AdOverlay>& c) {
    c.field("showing", &AdOverlay::showing, "the ad on screen, empty when closed");
    c.field("secondsLeft", &AdOverlay::secondsLeft, "seconds until the ad ends by itself");
    c.op("close", &AdOverlay::close, "end the ad now");
}

// Builds the overlay's objects only when no keep-alive object carries one yet. The lines after
// that block run for every ad and reset the text and the countdown.
AdOverlay& AdOverlay::open(Engine& engine) {
    World& world = engine.world();
    AdOverlay* overlay = nullptr;
    // A closed overlay is inactive but still in this list, so it is found and reused.
    for (const auto& kept : world.keptAlive())
        if (auto* found = kept->getComponent<AdOverlay>()) overlay = found;
    if (!overlay) {
        SceneObject& root = world.createObject(kObjectName);
        world.keepAlive(root);
        root.addComponent<Canvas>().sortingOrder = kSortingOrder;
        root.addComponent<PopupPanel>().suspendsLevel = true;
        overlay = &root.addComponent<AdOverlay>();

        SceneObject& panel = world.createObject("Panel", &root);
        auto& fill = panel.addComponent<RectTransform>();
        fill.anchorMin = {0, 0};
        fill.anchorMax = {1, 1};
        // With anchors at opposite corners the size is added to the parent's, so zero makes the
        // panel fill it; the default would add 100 by 100.
        fill.size = {0, 0};
        panel.addComponent<Image>().color = kPanelColor;

        SceneObject& title = world.createObject("Title", &panel);
        place(title, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 90}, {900, 90});
        label(title, "Advertisement", 64, {1, 1, 1, 1});

        SceneObject& countdown = world.createObject("Countdown", &panel);
        place(countdown, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -20}, {900, 60});
        overlay->countdown_ = &label(countdown, "", 36, {0.85f, 0.8f, 1, 1});

        SceneObject& close = world.createObject("Close", &panel);
        // Anchor and pivot are both the top right corner, so the negative offset leaves a margin
        // of 24 reference pixels on both edges.
        place(close, {1, 1}, {1, 1}, {-24, -24}, {200, 80});
        close.addComponent<Image>().color = {0.93f, 0.93f, 0.93f, 1};
        close.addComponent<Button>().addListener([overlay = Ref<AdOverlay>(overlay)] {
            if (overlay) overlay->close();
        });
        SceneObject& closeLabel = world.createObject("Label", &close);
        label(closeLabel, "Close", 34, {0.1f, 0.05f, 0.2f, 1});
    }
    const AdService::Shown& ad = engine.ads().lastShown();
    // showCountdown() picks its wording by the start of this string, so it must be set before that
    // call.
    overlay->showing = (ad.rewarded ? "rewarded video " : "interstitial ") + std::to_string(ad.placement);
    overlay->secondsLeft = kSeconds;
    // Written before the object is activated, so the panel appears with this ad's words, not those
    // left from the previous one.
    overlay->showCountdown();
    overlay->object().setActive(true);
    return *overlay;
}

// Deactivating the object takes the panel out of the layout and releases the level. Closing twice
// only writes the same values again.
void AdOverlay::close() {
    showing.clear();
    secondsLeft = 0;
    object().setActive(false);
}

void AdOverlay::update() {
    // Unscaled time, so the game's time scale does not stretch or stop the ad.
    secondsLeft -= engine().time().unscaledDeltaTime();
    // Returns at once, so the countdown is not rewritten for an ad that has ended.
    if (secondsLeft <= kTimeSlack) return close();
    showCountdown();
}

void AdOverlay::showCountdown() {
    if (!countdown_) return;
    // Rounds up, so 4.2 seconds read as 5. The slack keeps a rounding error just above 3 from
    // reading as 4, and since update() closes at the slack, the number never drops below 1 there.
    const int seconds = static_cast<int>(std::ceil(secondsLeft - kTimeSlack));
    countdown_->text = "The " + (showing.starts_with("rewarded") ? std::string("video") : std::string("ad")) +
                       " ends in " + std::to_string(seconds);
}

} // namespace paddock
