// The simulated ad mediation: fill parsing, availability, delayed rewards and the request log that the
// state dump shows.
#include "platform/services/AdService.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace paddock {
namespace {

using Requests = std::vector<std::string>;

// "none" gives an empty set, which is a valid choice, while text that cannot be parsed gives
// nullopt. A list holds single digits from 0 to 4 split by single commas, in any order and with
// repeats folded: "4,0,2" becomes {0, 2, 4} and "1,1" becomes {1}. One bad item, such as a space,
// a leading zero or an empty entry, rejects the whole text.
TEST(AdServiceTest, ParsesFillFromTheCommandLine) {
    struct Case {
        const char* text;
        std::optional<std::set<int>> fill;
    };
    const Case cases[] = {
        {"none", std::set<int>{}},
        {"all", std::set<int>{0, 1, 2, 3, 4}},
        {"2", std::set<int>{2}},
        {"2,3", std::set<int>{2, 3}},
        {"4,0,2", std::set<int>{0, 2, 4}},
        {"1,1", std::set<int>{1}},
        {"", std::nullopt},
        {"5", std::nullopt},
        {"-1", std::nullopt},
        {"2,", std::nullopt},
        {",2", std::nullopt},
        {"2,,3", std::nullopt},
        {"2;3", std::nullopt},
        {"23", std::nullopt},
        {"02", std::nullopt},
        {" 2", std::nullopt},
        {"2 ", std::nullopt},
        {"None", std::nullopt},
        {"ALL", std::nullopt},
        {"all,2", std::nullopt},
        {"yes", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AdService::parseFill(c.text), c.fill) << '"' << c.text << '"';
}

TEST(AdServiceTest, RewardedVideoIsAvailableOnlyOnceLoadedAndFilled) {
    AdService ads({2, 3}, true);
    // Placements 2 and 3 have fill, yet each placement starts unavailable because nothing has been
    // loaded.
    for (int placement = 0; placement < AdService::kPlacements; ++placement)
        EXPECT_FALSE(ads.IsRewardedVideoAvailable(placement)) << placement;

    ads.LoadRewarded(2);
    ads.LoadRewarded(0); // no fill: loading finds no video
    EXPECT_TRUE(ads.IsRewardedVideoAvailable(2));
    EXPECT_FALSE(ads.IsRewardedVideoAvailable(0));
    EXPECT_FALSE(ads.IsRewardedVideoAvailable(3)) << "filled but never loaded";

    ads.ShowRewardedVideo(2);
    ads.update();
    EXPECT_TRUE(ads.IsRewardedVideoAvailable(2)) << "showing does not use the video up";
}

TEST(AdServiceTest, WatchedRewardArrivesOnTheNextUpdateOnly) {
    AdService ads({1}, true);
    int rewards = 0;
    ads.addRewardHandler([&] { ++rewards; });
    ads.LoadRewarded(1);

    ads.ShowRewardedVideo(1);
    EXPECT_EQ(rewards, 0) << "not inside the show call";
    ads.update();
    EXPECT_EQ(rewards, 1);
    ads.update();
    EXPECT_EQ(rewards, 1) << "one reward per show";

    // Shows add up until the next update: two more shows and a single update take the count from 1
    // to 3.
    ads.ShowRewardedVideo(1);
    ads.ShowRewardedVideo(1);
    ads.update();
    EXPECT_EQ(rewards, 3);
}

TEST(AdServiceTest, NoRewardWhenNotWatchedOrNotAvailable) {
    // Both services add to this one counter, so the single check at the end covers the unwatched
    // show as well as the refused ones.
    int rewards = 0;
    AdService skipped({1}, false);
    skipped.addRewardHandler([&] { ++rewards; });
    skipped.LoadRewarded(1);
    skipped.ShowRewardedVideo(1);
    skipped.update();

    AdService unfilled({1}, true);
    unfilled.addRewardHandler([&] { ++rewards; });
    unfilled.LoadRewarded(2);
    unfilled.ShowRewardedVideo(2); // no fill
    unfilled.ShowRewardedVideo(1); // filled but not loaded
    unfilled.ShowRewardedVideo(7); // no such placement
    // Placement 1 has fill, so this checks that an interstitial pays no reward even there.
    unfilled.ShowInterstitial(1);
    unfilled.update();

    EXPECT_EQ(rewards, 0);
}

TEST(AdServiceTest, HandlersRunInOrderOfAddingAndRemovedOnesAreSkipped) {
    AdService ads({0}, true);
    std::vector<std::string> calls;
    ads.addRewardHandler([&] { calls.push_back("first"); });
    int second = ads.addRewardHandler([&] { calls.push_back("second"); });
    // The lambda captures third by reference before the id is stored in it. That works because
    // handlers run inside update(), after this statement has finished.
    int third = ads.addRewardHandler([&] {
        calls.push_back("third");
        ads.removeRewardHandler(third); // removing itself mid-call is safe
    });
    // A handler added during delivery must not join that same delivery. In the second round the
    // first "late" runs, while "fourth" adds another one that has to wait again, hence a single
    // "late" in the second expectation.
    ads.addRewardHandler([&] {
        calls.push_back("fourth");
        ads.addRewardHandler([&] { calls.push_back("late"); });
    });
    ads.LoadRewarded(0);

    ads.ShowRewardedVideo(0);
    ads.update();
    EXPECT_EQ(calls, (Requests{"first", "second", "third", "fourth"}));

    calls.clear();
    ads.removeRewardHandler(second);
    ads.removeRewardHandler(9999); // unknown ids are ignored
    ads.ShowRewardedVideo(0);
    ads.update();
    EXPECT_EQ(calls, (Requests{"first", "fourth", "late"}));
}

// The note in brackets shows which check comes first. Placement 3 is neither filled nor loaded and
// is logged as "no fill", so fill is judged before loading; placement 2 has fill and gets "not
// loaded" until its load request. Loads and interstitials on the unfilled placement 0 carry no
// note, and only numbers outside 0 to 4 are marked as no such placement.
TEST(AdServiceTest, LogsEveryRequestInOrder) {
    AdService ads({2}, true);
    ads.LoadRewarded(0);
    ads.ShowInterstitial(0);
    ads.ShowRewardedVideo(2);
    ads.LoadRewarded(2);
    ads.ShowRewardedVideo(2);
    ads.ShowRewardedVideo(0);
    ads.ShowRewardedVideo(3);
    ads.LoadRewarded(5);
    ads.ShowRewardedVideo(-1);
    ads.ShowInterstitial(4);
    ads.ShowInterstitial(5);
    ads.update();

    EXPECT_EQ(ads.requests(), (Requests{
                                  "load rewarded 0",
                                  "show interstitial 0",
                                  "show rewarded 2 (not loaded)",
                                  "load rewarded 2",
                                  "show rewarded 2",
                                  "show rewarded 0 (no fill)",
                                  "show rewarded 3 (no fill)",
                                  "load rewarded 5 (no such placement)",
                                  "show rewarded -1 (no such placement)",
                                  "show interstitial 4",
                                  "show interstitial 5 (no such placement)",
                              }));
}

} // namespace
} // namespace paddock
