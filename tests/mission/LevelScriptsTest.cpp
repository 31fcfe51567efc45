// The per-level scripts: the tutorial slideshow, the teacher's hand-over, the flag level's timed win, the
// deciding zone, the forbidden zone and the retexturing step.
#include "mission/MaterialTextures.h"
#include "mission/MissionScene.h"

#include "level/GameManager.h"
#include "level/LevelStartCutscene.h"
#include "platform/animation/AnimationController.h"

#include <gtest/gtest.h>

namespace paddock::test {
namespace {

// Builds the form in which scene files point to another object: a JSON object with the path under
// the key "ref".
Json refTo(const std::string& path) {
    return {{"ref", path}};
}

// A scene with a given number of pages and the three objects the slideshow hides while it runs.
// The constructor adds everything first and loads last, because the references have to find their
// objects in the loaded scene.
struct Slideshow : MissionPlay {
    explicit Slideshow(int pages) {
        Json list = Json::array();
        for (int k = 0; k < pages; ++k) {
            // Pages start inactive, so a page that is seen active was opened by the script.
            scene.add({{"name", "Page" + std::to_string(k)}, {"active", false}});
            list.push_back(refTo("/Page" + std::to_string(k)));
        }
        for (const char* name : {"Canvas1", "Canvas2", "Taskbar"})
            scene.add({{"name", name}});
        scene.add({{"name", "Tutorial"},
                   {"components",
                    {{{"type", "tutorials"},
                      {"Tutorials", list},
                      {"canv1", refTo("/Canvas1")},
                      {"canv2", refTo("/Canvas2")},
                      {"taskbar", refTo("/Taskbar")}}}}});
        load();
    }
    // The index of the one page shown, -1 for none, -2 for more than one.
    int shownPage(int pages) const {
        int shown = -1;
        // Starts at -1, takes the first active page's index and drops to -2 at the second. With
        // pages 2 and 5 open it goes -1, 2, -2, and a third open page leaves it at -2.
        for (int k = 0; k < pages; ++k)
            if (h->object("/Page" + std::to_string(k)).activeSelf()) shown = shown == -1 ? k : -2;
        return shown;
    }
    // True only when all three are shown. A false result means that at least one is hidden, not
    // that all are.
    bool furnitureShown() const {
        return h->object("/Canvas1").activeSelf() && h->object("/Canvas2").activeSelf() &&
               h->object("/Taskbar").activeSelf();
    }
};

TEST(LevelScriptsTest, TheSlideshowShowsNinePagesForTwoSecondsEach) {
    Slideshow f(10);
    // Loading alone already hides these, before the test steps a single frame.
    EXPECT_FALSE(f.h->object("/Canvas1").activeSelf());
    EXPECT_FALSE(f.h->object("/Taskbar").activeSelf());
    // Counts the frames run so far; loading has already run 2. At 50 frames a second a page's 2
    // seconds are 100 frames.
    int frame = 2;
    for (int page = 0; page < 9; ++page) {
        // Stops in the middle of each page's time, away from the change: page 0 after 50 frames (1
        // second), page 8 after 850 (17 seconds).
        f.step(100 * page + 50 - frame);
        frame = 100 * page + 50;
        EXPECT_EQ(f.shownPage(10), page) << "at " << frame * kFrame << " s";
        EXPECT_FALSE(f.furnitureShown());
    }
    // 51 more frames after 850 make 901, and the last of them is frame 900, at 18 seconds.
    f.step(901 - frame); // the frame at 18 seconds ends the slideshow
    EXPECT_EQ(f.shownPage(10), -1) << "after 18 seconds";
    EXPECT_TRUE(f.furnitureShown());
    f.step(300);
    EXPECT_EQ(f.shownPage(10), -1) << "the tenth page is never shown";
}

TEST(LevelScriptsTest, AShortSlideshowShowsThePagesItHas) {
    Slideshow f(3);
    // With the 2 frames from loading this makes 150, or 3 seconds: halfway through the second
    // page, which has index 1.
    f.step(148);
    EXPECT_EQ(f.shownPage(3), 1);
    // Now at 12 seconds. Three pages take 6 and a full slideshow 18, so the end must follow the
    // number of pages there are.
    f.step(450);
    EXPECT_EQ(f.shownPage(3), -1);
    EXPECT_TRUE(f.furnitureShown());
}

TEST(LevelScriptsTest, TheTeacherHandsOverToTheQuizAfterTwelveSeconds) {
    MissionPlay f;
    f.scene.add(
        {{"name", "Teacher"}, {"components", {{{"type", "AnimationController"}, {"states", {"Talk"}}}}}});
    f.scene.add({{"name", "Quiz"}, {"active", false}});
    // The camera's component starts disabled, so finding it enabled later is the script's doing.
    f.scene.add(
        {{"name", "QuizCamera"}, {"components", {{{"type", "LevelStartCutscene"}, {"enabled", false}}}}});
    f.scene.add({{"name", "Script"},
                 {"components",
                  {{{"type", "Lvl3scr"},
                    {"quizgame", refTo("/Quiz")},
                    {"teacher", refTo("/Teacher")},
                    {"cam", refTo("/QuizCamera")}}}}});
    f.load();
    // Together with loading 600 frames have run, the last at 11.98 seconds.
    f.step(598); // up to the last frame before 12 seconds
    EXPECT_TRUE(f.h->component<AnimationController>("/Teacher").enabled());
    EXPECT_FALSE(f.h->object("/Quiz").activeSelf());
    // Frame 600, at 12 seconds: the teacher stops, and the quiz and its camera start, all in this
    // one frame.
    f.step();
    EXPECT_FALSE(f.h->component<AnimationController>("/Teacher").enabled());
    EXPECT_TRUE(f.h->object("/Quiz").activeSelf());
    EXPECT_TRUE(f.h->component<LevelStartCutscene>("/QuizCamera").enabled());
}

TEST(LevelScriptsTest, TheFlagLevelIsWonAfterTwelveSecondsOfPlayThePauseNotCounted) {
    MissionPlay f;
    f.scene.add(
        {{"name", "Flag"},
         {"components", {{{"type", "AnimationController"}, {"enabled", false}, {"states", {"Wave"}}}}}});
    f.scene.add(
        {{"name", "Script"},
         {"components",
          {{{"type", "Lvl4scr"}, {"gamemanager", refTo("/Managers")}, {"flaganimator", refTo("/Flag")}}}}});
    f.load();
    // The scene has the flag's animation disabled; the script turns it on as the level loads.
    EXPECT_TRUE(f.h->component<AnimationController>("/Flag").enabled());
    auto& gm = f.h->component<GameManager>("/Managers");
    // 250 frames with the loading, so 5 of the 12 seconds are played before the pause.
    f.step(248);
    gm.OnPause();
    // 8 seconds of pause. If they counted, the total would be 13 seconds and the level would be
    // won by now.
    f.step(400); // the pause popup holds the level: the win's named call waits
    EXPECT_FALSE(gm.levelEnded());
    gm.OnResume();
    // 250 + 350 = 600 frames of play, one short of the frame that wins.
    f.step(350);
    EXPECT_FALSE(gm.levelEnded());
    f.step();
    EXPECT_TRUE(gm.levelEnded());
    // The level ends first and its popup opens later; 2 seconds cover that delay.
    f.step(100);
    EXPECT_TRUE(f.h->object("/Popups/LevelUp").activeSelf());
}

TEST(LevelScriptsTest, TheDecidingZoneCountsOnlyThePlayerOnFoot) {
    struct Case {
        bool go;
        const char* who;
        const char* popup; // nullptr: the level goes on
    };
    // The go flag chooses between win and fail, and only for the player. The horse and the car are
    // each tried once, with different flags, and neither may end the level.
    const Case cases[] = {{true, "/Player", "/Popups/LevelUp"},
                          {false, "/Player", "/Popups/LevelFail"},
                          {false, "/Horse", nullptr},
                          {true, "/Car", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.who) + (c.go ? " go" : " no go"));
        // A new scene for each case, since a level that has ended cannot be decided again.
        MissionPlay f;
        f.scene.add(volume("Zone", {0, 0, 0},
                           {{"type", "Lvl6scr"}, {"gamemanager", refTo("/Managers")}, {"go", c.go}}));
        f.load();
        f.put(c.who, {0, 0, 0});
        // 2.2 seconds, enough for the zone to notice who is inside and for the popup to open after
        // that.
        f.step(110);
        EXPECT_EQ(f.h->component<GameManager>("/Managers").levelEnded(), c.popup != nullptr);
        if (c.popup) {
            EXPECT_TRUE(f.h->object(c.popup).activeSelf());
        }
    }
}

TEST(LevelScriptsTest, TheForbiddenZoneFailsTheLevelWhenTheHorseEnters) {
    MissionPlay f;
    f.scene.add(volume("Road", {0, 0, 0}, {{"type", "SettingManager"}}));
    f.load();
    auto& gm = f.h->component<GameManager>("/Managers");
    // The player goes in first and stays there, so the later failure can only come from the horse.
    f.put("/Player", {0, 0, 0});
    f.step(2);
    EXPECT_FALSE(gm.levelEnded()) << "only the horse counts";
    f.put("/Horse", {0, 0, 0});
    f.step(110);
    EXPECT_TRUE(gm.levelEnded());
    EXPECT_TRUE(f.h->object("/Popups/LevelFail").activeSelf());
}

TEST(LevelScriptsTest, TheRetexturingPutsTextureIOnMaterialI) {
    MissionPlay f;
    // Three materials but two textures: the lists are matched by index, so the third material has
    // no partner.
    f.scene.add({{"name", "Retexture"},
                 {"components",
                  {{{"type", "lvl1scr"},
                    {"chmats", {"TestGrass", "TestFence", "TestRoof"}},
                    {"chtexts", {"grass_autumn", "fence_old"}}}}}});
    // No further step is needed; the textures are already in place once loading is done.
    f.load();
    EXPECT_EQ(MaterialTextures::mainTexture("TestGrass"), "grass_autumn");
    EXPECT_EQ(MaterialTextures::mainTexture("TestFence"), "fence_old");
    EXPECT_EQ(MaterialTextures::mainTexture("TestRoof"), "") << "no texture of its own index";
}

} // namespace
} // namespace paddock::test
