// The game from a fresh save as a player plays it, with clicks, keys and axes only: the menu, the
// stable and the loading screen into level 1, whose start button gives the horse to the axes; level 1
// won by walking round the fence to the pond and through the meadow gate to the hay; the level-complete
// popup's next button on to level selection, where level 2 is unlocked and highlighted and a tap starts it;
// and the back key returning to the menu. At every frame rate.
#include "support/FrameRates.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace paddock::test {
namespace {

constexpr int kOwnFps = 60;

class WholeGame : public FrameRateTest {
protected:
    RunResult play(const std::string& script, int frames, std::vector<std::string> args = {}) {
        TempDir dir;
        args.insert(args.end(), {"--fps", std::to_string(fps()), "--input",
                                 dir.write("in.txt", scriptAtRate(script, kOwnFps, fps())).string()});
        for (const std::string& stop : stopAtRate({"--frames", std::to_string(frames)}, kOwnFps, fps()))
            args.push_back(stop);
        return runPaddock(args);
    }
    static bool active(const RunResult& r, const std::string& path) {
        const Json* o = r.object(path);
        return o && (*o)["activeInHierarchy"].get<bool>();
    }
};

TEST_P(WholeGame, FromTheMenuThroughTheStableAndTheLoadingScreenIntoLevelOne) {
    // The level scene starts about frame 32; its start button shows some 420 frames later.
    const std::string script = "f10 click /Canvas/Play\n"
                               "f20 click /Canvas/Ride\n"
                               "f480 click /PopCanvas/StartOK\n"
                               "f480 axis Vertical 1\n";
    const RunResult r = play(script, 600);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(r.dump["loads"], Json::array({"Menu", "inapp", "Loading", "main_scene"}));
    EXPECT_EQ(r.dump["ads"][0], "show interstitial 3");
    const Json& store = r.dump["store"];
    EXPECT_EQ(store["CurrentItemInPlay"], 0);
    EXPECT_EQ(store["key"], 1);
    EXPECT_EQ(store["openlevel"], 1);
    EXPECT_EQ(store["HorsesHorse0"], 1);
    EXPECT_TRUE(active(r, "/Level01"));
    EXPECT_FALSE(active(r, "/Level02"));
    const Json* horse = r.object("/Horses/Horse0");
    ASSERT_TRUE(horse && (*horse)["activeInHierarchy"].get<bool>());
    EXPECT_GT((*horse)["position"][2].get<float>(), 1.0f) << "the axes walk the horse once the level started";
}

// From a fresh save to level 2. The horse moves only once the start button is pressed (at 8 s, after
// it shows whatever the loading took), so the walk round the fence is timed from that press.
const std::string kFreshSaveToLevelTwo = "f10 click /Canvas/Play\n"
                                         "f20 click /Canvas/Ride\n"
                                         "0 axis Vertical 1\n"
                                         "8.0 click /PopCanvas/StartOK\n"
                                         "10.0 axis Vertical -1\n"
                                         "10.5 axis Vertical 0\n"
                                         "10.5 axis Horizontal 1\n"
                                         "11.25 axis Horizontal 0\n"
                                         "11.25 axis Vertical 1\n"
                                         "12.55 axis Vertical 0\n"
                                         "12.55 axis Horizontal -1\n"
                                         "13.3 axis Horizontal 0\n"
                                         "13.3 axis Vertical 1\n"
                                         "16.0 click /HUD/DrinkButton\n"
                                         "16.1 click /HUD/ActionButton\n"
                                         "28.3 click /HUD/EatButton\n"
                                         "28.4 click /HUD/ActionButton\n"
                                         "32.3 axis Vertical 0\n"
                                         "34.5 click /PopCanvas/LevelUpPopup/Next\n"
                                         "36.5 click /Canvas/Levels/Level2\n";

TEST_P(WholeGame, FromAFreshSaveLevelOneIsWonByPlayingAndLevelTwoFollows) {
    const RunResult chosen = play(kFreshSaveToLevelTwo, 71 * kOwnFps / 2);
    ASSERT_EQ(chosen.exitCode, 0) << chosen.errors;
    EXPECT_EQ(chosen.dump["loads"], Json::array({"Menu", "inapp", "Loading", "main_scene", "levelselecion"}));
    EXPECT_EQ(chosen.dump["store"]["openlevel"], 2) << "level 1 won";
    EXPECT_EQ(chosen.dump["store"]["key"], 2);
    EXPECT_EQ((*chosen.component("/Canvas/Levels/Level2", "Image"))["sprite"], "level2");
    EXPECT_EQ((*chosen.component("/Canvas/Levels/Level2", "AnimationController"))["enabled"], true);
    EXPECT_EQ((*chosen.component("/Canvas/Levels/Level3", "Image"))["sprite"], "lock");

    const RunResult started = play(kFreshSaveToLevelTwo, 77 * kOwnFps / 2);
    ASSERT_EQ(started.exitCode, 0) << started.errors;
    EXPECT_EQ(started.dump["loads"], Json::array({"Menu", "inapp", "Loading", "main_scene", "levelselecion",
                                                  "Loading", "main_scene"}));
    EXPECT_TRUE(active(started, "/Level02"));
    EXPECT_FALSE(active(started, "/Level01"));
}

TEST_P(WholeGame, LevelSelectionAfterLevelOneHighlightsLevelTwoAndATapStartsIt) {
    const std::vector<std::string> afterLevelOne = {"--scene",     "levelselecion", "--set",
                                                    "openlevel=2", "--set",         "key=2"};
    const RunResult shown = play("", 5, afterLevelOne);
    ASSERT_EQ(shown.exitCode, 0) << shown.errors;
    const Json* two = shown.component("/Canvas/Levels/Level2", "Image");
    const Json* three = shown.component("/Canvas/Levels/Level3", "Image");
    ASSERT_TRUE(two && three);
    EXPECT_EQ((*two)["sprite"], "level2");
    EXPECT_EQ((*shown.component("/Canvas/Levels/Level2", "AnimationController"))["enabled"], true);
    EXPECT_EQ((*shown.component("/Canvas/Levels/Level1", "AnimationController"))["enabled"], false);
    EXPECT_EQ((*three)["sprite"], "lock");
    EXPECT_FALSE(active(shown, "/Canvas/Levels/Level3/Label"));

    const RunResult started = play("f10 click /Canvas/Levels/Level2\n", 60, afterLevelOne);
    ASSERT_EQ(started.exitCode, 0) << started.errors;
    EXPECT_EQ(started.dump["loads"], Json::array({"levelselecion", "Loading", "main_scene"}));
    EXPECT_TRUE(active(started, "/Level02"));
    EXPECT_FALSE(active(started, "/Level01"));
    EXPECT_EQ(started.dump["store"]["key"], 2);

    const RunResult locked = play("f10 click /Canvas/Levels/Level3\n", 60, afterLevelOne);
    EXPECT_EQ(locked.dump["loads"], Json::array({"levelselecion"}));
}

TEST_P(WholeGame, TheBackKeyOnLevelSelectionReturnsToTheMenu) {
    const RunResult r = play("f10 keydown Escape\nf20 keyup Escape\n", 30, {"--scene", "levelselecion"});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(r.dump["loads"], Json::array({"levelselecion", "Menu"}));
}

PADDOCK_FRAME_RATE_TABLE(WholeGame);

} // namespace
} // namespace paddock::test
