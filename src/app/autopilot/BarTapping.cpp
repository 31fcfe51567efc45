// Learning a bar's tap button and keeping up the taps.
#include "app/autopilot/BarTapping.h"

#include "platform/ui/Button.h"

#include <utility>

namespace paddock {
namespace {

const SeenBar* barNamed(const std::vector<SeenBar>& bars, const std::string& name) {
    for (const SeenBar& bar : bars)
        if (bar.name == name) return &bar;
    return nullptr;
}

// The needs bars drain all through a level; their drink and eat buttons fill them.
bool needsBar(const SeenBar& bar) {
    const std::string name = lowered(bar.name);
    return name.find("stamina") != std::string::npos || name.find("hunger") != std::string::npos;
}

} // namespace

void BarTapping::noteDrain(const Sight& sight) {
    std::vector<int> falls;
    draining_ = false;
    for (const SeenBar& bar : sight.bars) {
        int fell = 0;
        for (std::size_t i = 0; i < lastBars_.size(); ++i)
            if (lastBars_[i].name == bar.name) fell = bar.fill < lastBars_[i].fill ? falls_[i] + 1 : 0;
        falls.push_back(fell);
        draining_ = draining_ || (fell >= kDrainingLooks && !needsBar(bar));
    }
    lastBars_ = sight.bars;
    falls_ = std::move(falls);
}

void BarTapping::pressed(const SeenButton& b, const Sight& sight) {
    pressedLabel_ = b.label;
    before_ = sight.bars;
}

void BarTapping::look(const Sight& sight, bool playing) {
    noteDrain(sight);
    if (!pressedLabel_.empty()) {
        for (const SeenBar& bar : sight.bars) {
            const SeenBar* was = barNamed(before_, bar.name);
            if (!was) continue;
            const float rise = bar.fill - was->fill;
            if (rise > kLeastRise && rise < kMostRise) {
                tapLabel_ = pressedLabel_;
                barName_ = bar.name;
                lastFill_ = bar.fill;
                misses_ = 0;
                break;
            }
        }
        pressedLabel_.clear();
    }
    target_ = {};
    if (tapLabel_.empty() || !playing) return;
    const SeenBar* bar = barNamed(sight.bars, barName_);
    const SeenButton* button = sight.button(tapLabel_);
    if (!bar || !button || !button->usable()) return;
    // The taps must keep the bar rising; a bar that no longer answers them (full, or another game's) is
    // left alone.
    misses_ = bar->fill > lastFill_ + kLeastRise ? 0 : misses_ + 1;
    lastFill_ = bar->fill;
    if (misses_ >= kMissesToForget) {
        tapLabel_.clear();
        return;
    }
    target_ = button->button;
}

Button* BarTapping::due(double now) {
    if (lastTap_ >= 0 && now - lastTap_ < kTapEvery - 1e-9) return nullptr;
    return target_.get();
}

} // namespace paddock
