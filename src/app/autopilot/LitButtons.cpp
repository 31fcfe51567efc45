// Lit buttons by their drawn strength against their siblings'.
#include "app/autopilot/LitButtons.h"

#include <algorithm>
#include <utility>

namespace paddock {
namespace {

// How strongly a colour shows: its brightest channel, faded by its see-through-ness.
float strength(const Color& c) {
    return std::max({c.r, c.g, c.b}) * c.a;
}

} // namespace

void markLit(std::vector<SeenButton>& buttons) {
    for (SeenButton& b : buttons) {
        if (!b.group) continue;
        bool siblings = false, brighter = true;
        for (const SeenButton& other : buttons) {
            if (&other == &b || other.group != b.group) continue;
            siblings = true;
            brighter = brighter && strength(b.drawn) - strength(other.drawn) >= kLitMargin;
        }
        b.lit = siblings && brighter;
    }
}

void LitDelay::settle(Sight& sight, double now) {
    std::map<std::string, double> since;
    for (SeenButton& b : sight.buttons) {
        if (!b.lit) continue;
        const auto was = litSince_.find(b.label);
        since[b.label] = was != litSince_.end() ? was->second : now;
        b.lit = now - since[b.label] >= kReaction - 1e-9;
    }
    litSince_ = std::move(since);
}

} // namespace paddock
