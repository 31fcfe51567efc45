// Reading coins and prices, and the stable's walk: forward while buying, back to play.
#include "app/autopilot/HorseShop.h"

#include "app/autopilot/ButtonChoice.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

namespace paddock {
namespace {

constexpr const char* kNextPage = ">";
constexpr const char* kPreviousPage = "<";
constexpr float kBesideCoin = 6; // a coin count lies within this many coin-picture sizes of the coin

std::optional<int> plainNumber(const std::string& text) {
    if (text.empty() || text.size() > 9) return std::nullopt;
    int n = 0;
    for (const char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

// From the centre of `a` to the nearest point of `b`.
float distance(const UiRect& a, const UiRect& b) {
    const float dx = std::max({b.x - a.centerX(), 0.0f, a.centerX() - (b.x + b.w)});
    const float dy = std::max({b.y - a.centerY(), 0.0f, a.centerY() - (b.y + b.h)});
    return std::hypot(dx, dy);
}

// The index in `texts` of the coin count, or -1.
int coinText(const Sight& sight) {
    int best = -1;
    float bestDistance = std::numeric_limits<float>::max();
    for (const SeenPicture& p : sight.pictures) {
        const std::vector<std::string> words = labelWords(p.sprite);
        if (std::find(words.begin(), words.end(), "coin") == words.end()) continue;
        const float reach = kBesideCoin * std::max(p.rect.w, p.rect.h);
        for (std::size_t i = 0; i < sight.texts.size() && i < sight.textPlaces.size(); ++i) {
            const float d = distance(p.rect, sight.textPlaces[i]);
            if (plainNumber(sight.texts[i]) && d < reach && d < bestDistance) {
                best = static_cast<int>(i);
                bestDistance = d;
            }
        }
    }
    return best;
}

// The label is the sign itself or holds the word.
bool labelled(const SeenButton& b, const char* word) {
    const std::vector<std::string> words = labelWords(b.label);
    return b.label == word || std::find(words.begin(), words.end(), word) != words.end();
}

const SeenButton* shown(const Sight& sight, const char* word) {
    for (const SeenButton& b : sight.buttons)
        if (b.usable() && labelled(b, word)) return &b;
    return nullptr;
}

// The price: the number other than the coin count nearest the buy button.
std::optional<int> priceBeside(const Sight& sight, const SeenButton& buy) {
    const int coins = coinText(sight);
    std::optional<int> price;
    float bestDistance = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < sight.texts.size() && i < sight.textPlaces.size(); ++i) {
        const std::optional<int> n = plainNumber(sight.texts[i]);
        if (!n || static_cast<int>(i) == coins) continue;
        if (const float d = distance(buy.rect, sight.textPlaces[i]); d < bestDistance) {
            price = n;
            bestDistance = d;
        }
    }
    return price;
}

std::string screenText(const Sight& sight) {
    std::string all;
    for (const std::string& t : sight.texts)
        all += t + '\n';
    return all;
}

} // namespace

std::optional<int> coinCount(const Sight& sight) {
    const int i = coinText(sight);
    return i >= 0 ? plainNumber(sight.texts[static_cast<std::size_t>(i)]) : std::nullopt;
}

void HorseShop::look(const Sight& sight) {
    if (const std::optional<int> coins = coinCount(sight)) coins_ = coins;
}

const SeenButton* HorseShop::pick(const Sight& sight) {
    const SeenButton* next = shown(sight, kNextPage);
    const SeenButton* back = shown(sight, kPreviousPage);
    const SeenButton* buy = shown(sight, "buy");
    const SeenButton* play = shown(sight, "play");
    if (!(next || back) || !(buy || play)) {
        visiting_ = false;
        return nullptr;
    }
    if (!visiting_) {
        visiting_ = true;
        goingBack_ = pagedOn_ = false;
        pagedFrom_.clear();
        boughtFrom_.clear();
        wanted_.reset();
    }
    const std::string view = screenText(sight);
    if (!goingBack_ && buy) {
        const std::optional<int> price = priceBeside(sight, *buy);
        if (price && coins_ && *price <= *coins_ && view != boughtFrom_) return buy;
        // Out of reach (or the buy did nothing): remember it and go back.
        if (price) wanted_ = std::min(wanted_.value_or(*price), *price);
        goingBack_ = true;
    }
    if (!goingBack_) {
        // An owned horse: look at the next one, unless the last page turn showed nothing new.
        if (next && !(pagedOn_ && view == pagedFrom_)) return next;
        goingBack_ = true;
    }
    if (play) return play;
    return back;
}

void HorseShop::pressed(const SeenButton& b, const Sight& sight) {
    if (!visiting_) return;
    if (b.label == kNextPage) {
        pagedOn_ = true;
        pagedFrom_ = screenText(sight);
    } else if (labelled(b, "buy")) {
        boughtFrom_ = screenText(sight);
    }
}

} // namespace paddock
