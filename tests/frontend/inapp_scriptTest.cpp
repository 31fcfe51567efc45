// The stable played with clicks on the shipped "inapp" scene: buying, paging without wrap-around, which
// horse play saves, and ownership that lasts between visits.
#include "frontend/inapp_script.h"
#include "support/Harness.h"

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace paddock::test {
namespace {

// Each case builds a Stable, which saves a score, loads the scene and runs one frame, so the
// scene's own start code reads the coins the case chose. click() presses a button through its
// component and runs one more frame, after which the case reads texts, visibility and saved
// integers. The store lives in the harness's engine: it survives scene loads within one Stable,
// while a new Stable begins without the earlier purchases.
struct Stable {
    SceneHarness h{shippedScenes()};
    explicit Stable(int score = 0) {
        // The default 0 is written too, so the score key is present before the scene starts in
        // every case.
        h.engine().store().setInt("score", score);
        h.load("inapp");
        h.frames(1);
    }
    void click(const std::string& button) {
        h.component<Button>("/Canvas/" + button).click();
        h.frames(1);
    }
    std::string price() { return h.component<Text>("/Canvas/Price").text; }
    std::string coins() { return h.component<Text>("/Canvas/Coins").text; }
    // Reads the state in the hierarchy, so an object under an inactive parent counts as hidden
    // whatever its own flag says.
    bool shown(const std::string& path) { return h.object(path).activeInHierarchy(); }
    int store(const char* key) { return h.engine().store().getInt(key); }
    int onShow() { return h.component<inapp_script>("/Stable").currunt_horse; }
};

TEST(inapp_scriptTest, AFreshInstallOwnsTheFirstHorseAndShowsNoCoins) {
    Stable s;
    EXPECT_EQ(s.price(), "SELECTED");
    EXPECT_FALSE(s.shown("/Canvas/BuyHorse"));
    EXPECT_TRUE(s.shown("/Canvas/Ride"));
    EXPECT_EQ(s.coins(), "0");
    // The fixture saves only the score, so this 1 must have been written by the scene itself.
    EXPECT_EQ(s.store("HorsesHorse0"), 1);
    EXPECT_TRUE(s.shown("/Horses/Horse0"));
    EXPECT_FALSE(s.shown("/Horses/Horse1"));
}

TEST(inapp_scriptTest, BuyingTakesThePriceOnlyWhenTheCoinsReach) {
    // Horse 1 costs 100, and the scores sit around that edge: exactly 100 buys and leaves 0, 99 is
    // one short and stays 99, and 1700 leaves 1600.
    const struct {
        int score;
        bool bought;
        int left;
    } cases[] = {{100, true, 0}, {99, false, 99}, {0, false, 0}, {1700, true, 1600}};
    for (const auto& c : cases) {
        Stable s(c.score);
        s.click("NextHorse");
        // The whole table rests on this price, so a different one ends the test here.
        ASSERT_EQ(s.price(), "100");
        EXPECT_FALSE(s.shown("/Canvas/Ride"));
        s.click("BuyHorse");
        EXPECT_EQ(s.store("HorsesHorse1"), c.bought ? 1 : 0) << c.score;
        EXPECT_EQ(s.store("score"), c.left) << c.score;
        EXPECT_EQ(s.coins(), std::to_string(c.left)) << c.score;
        EXPECT_EQ(s.price(), c.bought ? "SELECTED" : "100") << c.score;
        EXPECT_EQ(s.shown("/Canvas/BuyHorse"), !c.bought) << c.score;
        EXPECT_EQ(s.shown("/Canvas/Ride"), c.bought) << c.score;
    }
}

TEST(inapp_scriptTest, PagingStopsAtBothEnds) {
    Stable s;
    s.click("PreviousHorse");
    EXPECT_EQ(s.onShow(), 0);
    EXPECT_TRUE(s.shown("/Horses/Horse0"));
    // Starting at horse 0, two of the four clicks move (0 to 1 to 2) and the other two must change
    // nothing. Wrapping over three horses would end on horse 1.
    for (int i = 0; i < 4; ++i)
        s.click("NextHorse");
    EXPECT_EQ(s.onShow(), 2);
    EXPECT_EQ(s.price(), "200");
    EXPECT_FALSE(s.shown("/Horses/Horse0"));
    EXPECT_FALSE(s.shown("/Horses/Horse1"));
    EXPECT_TRUE(s.shown("/Horses/Horse2"));
    s.click("PreviousHorse");
    s.click("PreviousHorse");
    EXPECT_EQ(s.onShow(), 0);
    EXPECT_EQ(s.price(), "SELECTED"); // an owned horse, paged back to
    EXPECT_TRUE(s.shown("/Canvas/Ride"));
    EXPECT_FALSE(s.shown("/Canvas/BuyHorse"));
}

TEST(inapp_scriptTest, PlaySavesTheOwnedHorseOnShowElseTheOneBoughtLast) {
    {
        Stable s(100);
        s.click("NextHorse");
        s.click("BuyHorse");
        s.click("Ride");
        EXPECT_EQ(s.store("CurrentItemInPlay"), 1);
        EXPECT_EQ(s.h.engine().scenes().loads().back(), "Loading");
    }
    {
        // Bought horse 1, paged back to horse 0 (owned): play takes horse 0.
        Stable s(100);
        s.click("NextHorse");
        s.click("BuyHorse");
        s.click("PreviousHorse");
        s.click("Ride");
        EXPECT_EQ(s.store("CurrentItemInPlay"), 0);
    }
    {
        // Horse 2 on show and not owned: play (called as its binding would) takes the one bought last.
        Stable s(100);
        s.click("NextHorse");
        s.click("BuyHorse");
        // Horse 2 was never bought, so a saved 1 can be neither the horse on show (2) nor the
        // first horse (0).
        s.click("NextHorse");
        s.h.component<inapp_script>("/Stable").play();
        s.h.frames(1);
        EXPECT_EQ(s.store("CurrentItemInPlay"), 1);
    }
}

TEST(inapp_scriptTest, OwnedHorsesLastToTheNextVisit) {
    // 200 coins pay for horse 2 exactly. Horse 1 is paged past unbought, so on the second visit it
    // must still show 100, which proves that ownership is kept per horse.
    Stable s(200);
    s.click("NextHorse");
    s.click("NextHorse");
    s.click("BuyHorse");
    s.click("MainMenu");
    EXPECT_EQ(s.h.engine().scenes().activeScene(), "Menu");
    // Loading again in the same harness keeps the store, which is what makes this a second visit.
    s.h.load("inapp");
    s.h.frames(1);
    EXPECT_EQ(s.onShow(), 0); // the stable opens on the first horse
    s.click("NextHorse");
    EXPECT_EQ(s.price(), "100");
    s.click("NextHorse");
    EXPECT_EQ(s.price(), "SELECTED");
    EXPECT_EQ(s.store("HorsesHorse2"), 1);
    EXPECT_EQ(s.store("score"), 0);
}

} // namespace
} // namespace paddock::test
