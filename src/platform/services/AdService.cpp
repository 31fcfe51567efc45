// Simulated ad requests and delayed reward callbacks.
#include "platform/services/AdService.h"

#include <utility>

namespace paddock {

// Plays the part of an ad provider whose rewards arrive later than the request. A placement must
// be loaded and have fill before a rewarded video shows; a refused request leaves only a log line.
// A successful show may queue a reward, which update() later hands to the registered handlers, so
// without update() no handler runs.
std::optional<std::set<int>> AdService::parseFill(std::string_view text) {
    std::set<int> fill;
    if (text == "none") return fill;
    if (text == "all") {
        for (int placement = 0; placement < kPlacements; ++placement)
            fill.insert(placement);
        return fill;
    }
    // One digit per entry, entries separated by single commas.
    for (std::size_t at = 0;; at += 2) {
        // For "2,3", at = 0 reads 2, the comma moves at to 2, and 3 ends the text. Empty text and
        // a trailing comma fail the size test, and "5" fails the range test; a repeated digit is
        // accepted once.
        if (at >= text.size() || text[at] < '0' || text[at] >= '0' + kPlacements) return std::nullopt;
        fill.insert(text[at] - '0');
        if (at + 1 == text.size()) return fill;
        if (text[at + 1] != ',') return std::nullopt;
    }
}

AdService::AdService(std::set<int> rewardedFill, bool rewardWatched, bool showEveryAd)
    : rewardedFill_(std::move(rewardedFill)), rewardWatched_(rewardWatched), showEveryAd_(showEveryAd) {}

void AdService::LoadRewarded(int placement) {
    if (!isPlacement(placement)) return logRequest("load rewarded", placement, "no such placement");
    logRequest("load rewarded", placement);
    // Recorded even without fill, which is checked when availability is asked or a show is tried.
    loaded_.insert(placement);
}

bool AdService::IsRewardedVideoAvailable(int placement) const {
    return loaded_.contains(placement) && rewardedFill_.contains(placement);
}

void AdService::ShowRewardedVideo(int placement, AskedBy asked) {
    if (!isPlacement(placement)) return logRequest("show rewarded", placement, "no such placement");
    // Fill is tested before loading, so a placement lacking both is logged as "no fill".
    if (!rewardedFill_.contains(placement)) return logRequest("show rewarded", placement, "no fill");
    if (!loaded_.contains(placement)) return logRequest("show rewarded", placement, "not loaded");
    logRequest("show rewarded", placement);
    onScreen({true, placement}, asked == AskedBy::Player);
    // Depends on the watch setting alone: a video that was only logged by onScreen() still earns
    // its reward.
    if (rewardWatched_) ++pendingRewards_;
}

void AdService::ShowInterstitial(int placement) {
    if (!isPlacement(placement)) return logRequest("show interstitial", placement, "no such placement");
    logRequest("show interstitial", placement);
    onScreen({false, placement}, false);
}

int AdService::addRewardHandler(std::function<void()> handler) {
    int id = nextHandlerId_++;
    rewardHandlers_.emplace(id, std::move(handler));
    return id;
}

void AdService::update() {
    // Rewards earned by a handler's own show call wait for the next update.
    int rewards = std::exchange(pendingRewards_, 0);
    for (int reward = 0; reward < rewards; ++reward) {
        // Handlers may add or remove handlers: walk the ids present now and skip any removed meanwhile.
        std::vector<int> ids;
        // Collected anew for each reward, so a handler added during the first reward misses that
        // one but gets the second.
        for (const auto& entry : rewardHandlers_)
            ids.push_back(entry.first);
        for (int id : ids) {
            auto it = rewardHandlers_.find(id);
            if (it == rewardHandlers_.end()) continue;
            std::function<void()> handler = it->second; // a copy survives the handler removing itself
            handler();
        }
    }
}

void AdService::onScreen(Shown ad, bool asked) {
    if (!asked && !showEveryAd_) return; // logged only
    // The count tells apart two ads in a row with the same kind and placement, which leave
    // lastShown_ looking unchanged.
    ++shownCount_;
    lastShown_ = ad;
}

void AdService::logRequest(std::string_view what, int placement, std::string_view note) {
    std::string line = std::string(what) + ' ' + std::to_string(placement);
    if (!note.empty()) line += " (" + std::string(note) + ")";
    requests_.push_back(std::move(line));
}

} // namespace paddock
