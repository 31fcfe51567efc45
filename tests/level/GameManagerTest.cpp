// The game manager on the real level scene: the chosen horse, the needs bars, the buttons that show no
// ad, the end of the level, and the skip video's reward.
#include "level/GameManager.h"
#include "level/HUD_PopupManager.h"
#include "level/LevelManager.h"
#include "level/LevelSceneCopy.h"
#include "platform/animation/AnimationController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace paddock::test {
namespace {

// Each case starts level 1 through level1(), with its own store entries and ad options, and gets a
// Managers that owns the running harness. It then calls the game manager directly, sets a bar or
// presses a key, runs frames, and reads the popups, the store, the scene loads and the ad
// requests. Those requests are plain text lines in order, so the cases tell loading from showing,
// and one placement from another, by how a line begins.
int countPrefix(const std::vector<std::string>& list, const std::string& prefix) {
    return static_cast<int>(std::count_if(list.begin(), list.end(),
                                          [&](const std::string& s) { return s.rfind(prefix, 0) == 0; }));
}

// The accessors look their object up by path on each call and hold nothing, so they work only
// while the level scene is loaded. References they return must not outlive the harness owned by h.
struct Managers {
    std::unique_ptr<SceneHarness> h;
    GameManager& gm() { return h->component<GameManager>("/Managers/GameManager"); }
    LevelManager& lm() { return h->component<LevelManager>("/Level01/LevelManager"); }
    Image& stamina() { return h->component<Image>("/HUD/Needs/StaminaBar"); }
    Image& hunger() { return h->component<Image>("/HUD/Needs/HungerBar"); }
    const std::vector<std::string>& ads() { return h->engine().ads().requests(); }
    int shows() { return countPrefix(ads(), "show "); }
};

// Placements left out of the set have no video to show: {3, 4} leaves 0, 1 and 2 empty.
EngineOptions fill(std::set<int> placements, bool watched = true) {
    EngineOptions options;
    options.rewardedFill = std::move(placements);
    options.rewardWatched = watched;
    return options;
}

// Only the scene copy is shared. Each call starts a new harness, so store values and ad requests
// do not pass from one case to the next.
Managers level1(std::vector<std::pair<std::string, int>> store = {}, EngineOptions options = {}) {
    static LevelSceneCopy copy; // the shipped scene as it is, shared by the cases that change nothing
    return Managers{copy.start(1, options, std::move(store))};
}

TEST(GameManagerStart, ActivatesTheChosenHorseAndSetsUpThePlay) {
    Managers m = level1({{"CurrentItemInPlay", 2}, {"score", 350}});
    m.h->frames(1);
    EXPECT_FALSE(m.h->object("/Horses/Horse0").activeSelf());
    EXPECT_FALSE(m.h->object("/Horses/Horse1").activeSelf());
    EXPECT_TRUE(m.h->object("/Horses/Horse2").activeSelf());
    // Compares addresses: the manager must hold the very object in the scene.
    EXPECT_EQ(m.gm().plyer_active.get(), &m.h->object("/Horses/Horse2"));
    EXPECT_EQ(GameManager::Instance.get(), &m.gm());
    EXPECT_TRUE(GameManager::action);
    EXPECT_EQ(m.h->component<Text>("/HUD/Needs/Coins").text, "350");
    EXPECT_EQ(m.h->engine().time().timeScale(), 1);
    EXPECT_EQ(m.h->engine().time().targetFrameRate(), 300);
    EXPECT_EQ(m.h->engine().display().orientation(), ScreenOrientation::LandscapeLeft);
    // Only the first five requests are compared, in order; later ones are left open.
    EXPECT_EQ(std::vector<std::string>(m.ads().begin(), m.ads().begin() + 5),
              (std::vector<std::string>{"load rewarded 0", "load rewarded 1", "load rewarded 2",
                                        "load rewarded 3", "load rewarded 4"}));

    // No frame runs between these calls and the checks, so both bars still read exactly 1, before
    // another drain. The horse's call list must hold just these two entries, so nothing else may
    // have animated it in the first frame.
    m.gm().Stamina();
    m.gm().Hunger();
    const auto& calls = m.h->component<AnimationController>("/Horses/Horse2").calls();
    EXPECT_EQ(calls, (std::vector<std::string>{"play H_Drink 0", "play H_Eat 0"}));
    EXPECT_FLOAT_EQ(m.stamina().fillAmount(), 1);
    EXPECT_FLOAT_EQ(m.hunger().fillAmount(), 1);
}

TEST(GameManagerStart, AHorseIndexPastTheListActivatesNoneAndTheButtonsStillFill) {
    // The scene has horses 0 to 2, so 7 selects none.
    Managers m = level1({{"CurrentItemInPlay", 7}});
    m.h->frames(10);
    for (const char* horse : {"/Horses/Horse0", "/Horses/Horse1", "/Horses/Horse2"})
        EXPECT_FALSE(m.h->object(horse).activeSelf()) << horse;
    EXPECT_FALSE(m.gm().plyer_active);
    // Ten frames have drained the bar a little, so a full bar shows that the refill works without
    // a horse to animate.
    m.gm().Hunger();
    EXPECT_FLOAT_EQ(m.hunger().fillAmount(), 1);
}

TEST(GameManagerNeeds, BarsDrainPerFrameAndTheSprintDrainsMore) {
    Managers m = level1();
    m.h->frames(1000);
    // The tolerance absorbs the rounding that builds up over 1000 small subtractions.
    EXPECT_NEAR(m.hunger().fillAmount(), 1 - 1000 * GameManager::kHungerDrain, 1e-4);
    EXPECT_NEAR(m.stamina().fillAmount(), 1 - 1000 * GameManager::kStaminaDrain, 1e-4);
    const float before = m.stamina().fillAmount();
    m.gm().press_down();
    m.h->frames(100);
    // The sprint drain comes on top of the ordinary one and does not replace it, hence the sum.
    EXPECT_NEAR(m.stamina().fillAmount(),
                before - 100 * (GameManager::kSprintDrain + GameManager::kStaminaDrain), 1e-4);
    // Even at a frame rate other than 60 the drain is per frame.
    m.gm().press_up();
    const float hunger = m.hunger().fillAmount();
    // At 1/15 s a frame these 100 frames last about 6.7 s, yet the expected loss counts frames
    // only.
    m.h->frames(100, 1.0f / 15.0f);
    EXPECT_NEAR(m.hunger().fillAmount(), hunger - 100 * GameManager::kHungerDrain, 1e-4);
}

TEST(GameManagerNeeds, StaminaRunsOutDuringASprintAndFailsOnRelease) {
    Managers m = level1();
    m.gm().press_down();
    // Long enough for the two drains together to empty the bar. While the button is held, an empty
    // bar must not end the level.
    m.h->frames(1700);
    EXPECT_FLOAT_EQ(m.stamina().fillAmount(), 0);
    EXPECT_FALSE(m.gm().levelEnded());
    EXPECT_TRUE(m.h->object("/HUD/SprintButton").activeSelf());
    m.gm().press_up();
    // The first frame after the release finds the bar empty and fails the level.
    m.h->frames(1);
    EXPECT_TRUE(m.gm().levelEnded());
    EXPECT_FALSE(m.h->object("/HUD/SprintButton").activeSelf());
    m.h->frames(600);
    EXPECT_EQ(countPrefix(m.ads(), "show interstitial 4"), 1);
    EXPECT_FALSE(m.h->object("/HUD/SprintButton").activeSelf());
}

TEST(GameManagerNeeds, EmptyHungerFailsOnceThoughItStaysEmpty) {
    Managers m = level1();
    m.h->frames(1);
    m.hunger().setFillAmount(0.0001f); // empty after three frames' drain
    m.h->frames(4);
    EXPECT_TRUE(m.gm().levelEnded());
    // The bar stays at zero for 300 more frames, so a failure repeated on each frame would show up
    // as extra ads.
    m.h->frames(300);
    EXPECT_EQ(m.shows(), 1);
    EXPECT_TRUE(m.h->object("/PopCanvas/LevelFailPopup").activeSelf());
}

TEST(GameManagerEnd, ADecidedLevelStaysDecided) {
    // The first end decides: a later end of the other kind (the last checkpoint reporting behind the
    // failure popup, a bar running out behind the success popup) shows no second popup and no second ad.
    for (const bool winFirst : {false, true}) {
        Managers m = level1();
        m.h->frames(1);
        GameManager& gm = m.gm();
        // Read before either end, since the final check is about whether openlevel rose: it must
        // for a win and must not for a failure.
        const int levelBefore = m.h->engine().store().getInt("openlevel");
        if (winFirst)
            gm.onSuccess();
        else
            gm.onFail();
        m.h->frames(30);
        if (winFirst)
            gm.onFail();
        else
            gm.onSuccess();
        // A third attempt to end the level, this time through the empty bar. The 200 frames that
        // follow let delayed popups and ads appear before they are counted.
        m.hunger().setFillAmount(0);
        m.h->frames(200);
        EXPECT_EQ(m.shows(), 1) << winFirst;
        EXPECT_EQ(m.h->object("/PopCanvas/LevelFailPopup").activeSelf(), !winFirst);
        EXPECT_EQ(m.h->object("/PopCanvas/LevelUpPopup").activeSelf(), winFirst);
        EXPECT_EQ(m.h->engine().store().getInt("openlevel") > levelBefore, winFirst);
    }
}

TEST(GameManagerEnd, KeysZeroAndOneFailAndWin) {
    for (const char* key : {"Alpha0", "Alpha1"}) {
        Managers m = level1();
        m.h->frames(1);
        m.h->engine().input().keyDown(key);
        m.h->frames(1);
        m.h->engine().input().keyUp(key);
        // The release has been sent but no frame has run since, so this still checks the frame in
        // which the key was held.
        EXPECT_FALSE(m.gm().levelEnded()) << "acts on release";
        m.h->frames(1);
        EXPECT_TRUE(m.gm().levelEnded()) << key;
        EXPECT_EQ(m.ads().back(),
                  key == std::string("Alpha0") ? "show interstitial 4" : "show interstitial 3");
    }
}

TEST(GameManagerButtons, ThoseWithoutAnAdShowNone) {
    for (const char* op : {"onNextLevel", "onHomeSuccess", "onHideObjective", "onRateUs", "OnRateUsLater",
                           "Stamina", "Hunger", "press_down", "press_up"}) {
        // All five placements are filled, so a method that asked for a rewarded video would have
        // one to show. A fresh level for each method keeps their effects apart.
        Managers m = level1({}, fill({0, 1, 2, 3, 4}));
        m.h->frames(1);
        m.gm().classInfo().call(m.gm(), op);
        EXPECT_EQ(m.shows(), 0) << op;
    }
}

TEST(GameManagerButtons, RateUsOpensTheStorePageAndHideObjectiveClosesTheList) {
    Managers m = level1();
    m.h->frames(1);
    m.gm().onRateUs();
    // Must stop the test when it fails, because the next line reads the first entry.
    ASSERT_EQ(m.h->engine().application().openedUrls().size(), 1u);
    EXPECT_EQ(m.h->engine().application().openedUrls()[0].rfind("https://", 0), 0u);
    auto& list = m.h->component<Dropdown>("/HUD/ObjectiveList");
    // The list and the canvas are both opened by hand, so that finding them closed afterwards is
    // the work of onHideObjective.
    list.show();
    m.h->component<Canvas>("/PopCanvas").setEnabled(true);
    m.gm().onHideObjective();
    EXPECT_FALSE(list.expanded);
    EXPECT_FALSE(m.h->component<Canvas>("/PopCanvas").enabled());
    EXPECT_EQ(countPrefix(m.h->engine().audio().played(), "Click"), 1); // rate us clicks; hiding does not
}

TEST(GameManagerSkipVideo, FirstFilledPlacementFromZeroAndTheRewardSkips) {
    // The search passes the empty placements 0, 1 and 2 and must stop at 3, although 4 is filled
    // too.
    Managers m = level1({{"openlevel", 2}}, fill({3, 4}));
    m.h->frames(1);
    m.gm().onFail();
    m.h->frames(150);
    m.gm().onVideoSkip();
    EXPECT_EQ(m.ads().back(), "show rewarded 3");
    // The reward is acted on in the frame after the video is shown: the level selection loads and
    // key moves from 1 to 2.
    m.h->frames(1);
    EXPECT_EQ(m.h->engine().scenes().loads(), (std::vector<std::string>{"main_scene", "levelselecion"}));
    EXPECT_EQ(m.h->engine().store().getInt("key"), 2);
}

TEST(GameManagerSkipVideo, AVideoShownAfterTheSkipOwnsTheReward) {
    // Rewards do not say which video earned them: only while the skip video is the last one shown does a
    // reward skip the level, so an ad step's video watched later never sends the player away.
    Managers m = level1({{"openlevel", 2}}, fill({2}));
    m.h->frames(1);
    m.gm().onVideoSkip();
    // Called with no frame in between, so the skip video's reward has not been handled yet when
    // the pause shows its own video.
    m.gm().OnPause();
    m.h->frames(3);
    EXPECT_EQ(m.h->engine().scenes().loads(), std::vector<std::string>{"main_scene"});
    EXPECT_EQ(m.h->engine().store().getInt("key"), 1);
}

TEST(GameManagerSkipVideo, ARewardAfterTheSceneIsGoneIsHarmless) {
    Managers m = level1({{"openlevel", 2}}, fill({0}));
    m.h->frames(1);
    m.gm().onVideoSkip();
    m.h->engine().scenes().load("Menu"); // the scene goes before the reward arrives
    m.h->frames(1);
    // Shown straight through the ad service, not by the manager. The reward of this second video
    // must add no further load, so levelselecion appears once.
    m.h->engine().ads().ShowRewardedVideo(0);
    m.h->frames(2);
    EXPECT_EQ(m.h->engine().scenes().loads(), (std::vector<std::string>{"main_scene", "levelselecion"}));
}

} // namespace
} // namespace paddock::test
