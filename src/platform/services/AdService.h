// A stand-in for the ad mediation SDK: rewarded videos and interstitials for placements 0 to 4.
// Which placements have a video and whether the player watches it to the end come from the command
// line; rewards arrive on the next update(), later than the show call, as a real SDK calls back. Every
// request is logged; what goes on screen is a rewarded video the player asked for (to skip a level), or
// every ad when the run asks to see them all (--ads-shown). An ad that goes on screen is counted here;
// the engine's ad overlay shows it until it ends or is closed.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace paddock {

class AdService {
public:
    static constexpr int kPlacements = 5;

    // An ad that went on screen: a rewarded video or an interstitial, for a placement.
    struct Shown {
        bool rewarded = false;
        int placement = 0;
    };

    // "none", "all" or a comma list of placements like "2,3"; nullopt for anything else.
    static std::optional<std::set<int>> parseFill(std::string_view text);

    // Who asks for a rewarded video: the game at one of its ad steps, or the player, who chose to watch.
    enum class AskedBy { Game, Player };

    AdService(std::set<int> rewardedFill, bool rewardWatched, bool showEveryAd = false);

    void LoadRewarded(int placement);
    // Once loaded, a placement with fill stays available: the mediation caches the next video itself.
    bool IsRewardedVideoAvailable(int placement) const;
    void ShowRewardedVideo(int placement, AskedBy asked = AskedBy::Game);
    void ShowInterstitial(int placement);

    // Reward handlers are called in the order they were added.
    int addRewardHandler(std::function<void()> handler);
    void removeRewardHandler(int id) { rewardHandlers_.erase(id); }

    // Once a frame: hands out the rewards earned since the last call.
    void update();

    // Every request in order: "load rewarded N", "show rewarded N", "show interstitial N", with a note in
    // brackets when it did nothing ("show rewarded N (no fill)").
    const std::vector<std::string>& requests() const { return requests_; }
    // How many ads went on screen so far (a request that did nothing shows none, nor does one only
    // logged), and the last of them.
    int shownCount() const { return shownCount_; }
    const Shown& lastShown() const { return lastShown_; }

private:
    static bool isPlacement(int placement) { return placement >= 0 && placement < kPlacements; }
    void logRequest(std::string_view what, int placement, std::string_view note = {});
    void onScreen(Shown ad, bool asked);

    std::set<int> rewardedFill_;
    bool rewardWatched_;
    bool showEveryAd_;
    std::set<int> loaded_;
    int pendingRewards_ = 0;
    std::map<int, std::function<void()>> rewardHandlers_; // by id, ids rise in order of adding
    int nextHandlerId_ = 1;
    std::vector<std::string> requests_;
    int shownCount_ = 0;
    Shown lastShown_;
};

} // namespace paddock
