// Comparing the screen before a press with the screen a moment after it.
#include "app/autopilot/ButtonEffects.h"

#include <cmath>
#include <cstdint>

namespace paddock {
namespace {

constexpr float kRise = 0.005f; // a bar fill rising by more than this was filled by the press

} // namespace

// Bars are left out of this text, so look() has to compare them separately.
std::string ButtonEffects::screen(const Sight& sight) {
    std::string out;
    for (const SeenButton& b : sight.buttons)
        out += "b" + b.label + (b.pressable ? "+" : "-") + (b.lit ? "*" : "") + ';';
    for (const std::string& t : sight.texts)
        out += "t" + t + ';';
    for (const std::string& c : sight.choices)
        out += "c" + c + ';';
    // Centres are rounded to whole units, so a marker drifting from 4.1 to 4.3 leaves the text the
    // same.
    for (const SeenVolume& v : sight.triggers)
        if (v.marker || v.tag == "CP")
            out += "v" + v.tag + std::to_string(std::lround(v.center.x)) + ',' +
                   std::to_string(std::lround(v.center.z)) + ';';
    out += std::to_string(reinterpret_cast<std::uintptr_t>(sight.bodyId));
    return out;
}

// Only one press is held: another one before the first is judged replaces it.
void ButtonEffects::pressed(const std::string& label, const Sight& before, double now) {
    pending_ = Press{label, screen(before), before.bars, now};
}

void ButtonEffects::look(const Sight& sight, double now) {
    if (!pending_ || now - pending_->at < kSettle) return;
    const Press press = std::move(*pending_);
    // Cleared so that each press is judged once.
    pending_.reset();
    // Bars come before the screen comparison, or a press that only filled a bar would be taken for
    // one that did nothing. A fill going from 0.40 to 0.41 rises by more than kRise and counts.
    for (const SeenBar& was : press.bars)
        for (const SeenBar& is : sight.bars)
            if (is.name == was.name && is.fill > was.fill + kRise) {
                fills_[press.label] = is.name;
                spent_.erase(press.label);
                return;
            }
    if (std::string now_ = screen(sight); now_ == press.screen)
        spent_[press.label] = std::move(now_);
    else
        spent_.erase(press.label);
}

// The entry outlives a change of screen: the button is free while the text differs and spent again
// if the same text returns.
bool ButtonEffects::spent(const std::string& label, const Sight& sight) const {
    const auto it = spent_.find(label);
    return it != spent_.end() && it->second == screen(sight);
}

bool ButtonEffects::fills(const std::string& label, const Sight& sight) const {
    const auto it = fills_.find(label);
    if (it == fills_.end()) return false;
    for (const SeenBar& bar : sight.bars)
        if (bar.name == it->second) return bar.fill < 1.0f;
    return false;
}

} // namespace paddock
