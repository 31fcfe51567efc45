// The level-selection screen on the shipped "levelselecion" scene: pictures and locks by "openlevel",
// the highlight on the level to play next, taps on unlocked and locked buttons, and the back key.
#include "frontend/levelmanager.h"
#include "support/Harness.h"

#include "platform/animation/AnimationController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include <optional>

namespace paddock::test {
namespace {

// Each case builds a Selection, which seeds the saved progress, or leaves it absent, before the
// scene loads and runs its first frame. The helpers find a button by its level number, counted
// from 1, and read the state of its components and label. A case compares these with the progress,
// or sends a tap or key, runs a frame and checks the active scene and the store.
struct Selection {
    SceneHarness h{shippedScenes()};
    Selection(std::optional<int> openlevel, int key) {
        // Without an openlevel neither value is saved and the key argument is ignored, so the
        // scene meets an empty progress.
        if (openlevel) {
            h.engine().store().setInt("openlevel", *openlevel);
            h.engine().store().setInt("key", key);
        }
        h.load("levelselecion");
        h.frames(1);
    }
    SceneObject& button(int level) { return h.object("/Canvas/Levels/Level" + std::to_string(level)); }
    std::string picture(int level) { return button(level).getComponent<Image>()->sprite; }
    // The highlight is the button's animation: it counts as on while the controller is enabled.
    bool highlighted(int level) { return button(level).getComponent<AnimationController>()->enabled(); }
    // The label is found by position, so it has to stay the button's first child.
    bool labelShown(int level) { return button(level).child(0)->activeSelf(); }
    // Callers look up Level1 up to this count, so the parent may hold nothing but consecutively
    // numbered level buttons.
    int buttons() { return static_cast<int>(h.object("/Canvas/Levels").childCount()); }
};

TEST(levelmanagerTest, PicturesLocksAndTheHighlightFollowTheProgress) {
    const struct {
        std::optional<int> openlevel; // none: a first launch
        int key;
        // The number of open levels comes from openlevel and the highlight from key. With
        // openlevel 3 and key 2, levels 1 to 3 are open but level 2 is highlighted.
        int unlocked;
        int highlight;
    } cases[] = {{std::nullopt, 0, 1, 1}, {2, 2, 2, 2}, {3, 2, 3, 2}, {99, 5, 99, 5}};
    for (const auto& c : cases) {
        Selection s(c.openlevel, c.key);
        const std::string name = "openlevel " + std::to_string(c.openlevel.value_or(0));
        for (int level = 1; level <= s.buttons(); ++level) {
            const bool open = level <= c.unlocked;
            EXPECT_EQ(s.picture(level), open ? "level" + std::to_string(level) : "lock")
                << name << " " << level;
            EXPECT_EQ(s.labelShown(level), open) << name << " " << level;
            // Checked on each button in both directions, so a second highlighted button fails as
            // well as a missing one.
            EXPECT_EQ(s.highlighted(level), level == c.highlight) << name << " " << level;
        }
    }
}

TEST(levelmanagerTest, AFirstLaunchCreatesTheProgress) {
    Selection s(std::nullopt, 0);
    EXPECT_EQ(s.h.engine().store().getInt("openlevel"), 1);
    EXPECT_EQ(s.h.engine().store().getInt("key"), 1);
    const auto& log = s.h.engine().log().lines();
    // The whole log is compared, so an extra line or another order fails too.
    EXPECT_EQ(log, (std::vector<std::string>{"doesnt have key", "1"}));
}

TEST(levelmanagerTest, AnUnlockedButtonLoadsItsLevelAndALockedOneDoesNothing) {
    // With openlevel 3 and key 2, level 3 is the last open one and level 4 the first locked one.
    // Level 1 shows that an earlier level can be replayed.
    const struct {
        int tapped;
        bool loads;
    } cases[] = {{3, true}, {1, true}, {4, false}, {7, false}};
    for (const auto& c : cases) {
        Selection s(3, 2);
        s.button(c.tapped).getComponent<Button>()->click();
        s.h.frames(1);
        EXPECT_EQ(s.h.engine().scenes().activeScene(), c.loads ? "Loading" : "levelselecion") << c.tapped;
        // A tap that loads saves its level as key, while a locked one leaves the seeded 2.
        // openlevel stays 3 either way, so replaying level 1 loses no progress.
        EXPECT_EQ(s.h.engine().store().getInt("key"), c.loads ? c.tapped : 2) << c.tapped;
        EXPECT_EQ(s.h.engine().store().getInt("openlevel"), 3);
    }
}

TEST(levelmanagerTest, TheBackKeyGoesToTheMenu) {
    Selection s(2, 2);
    // Idle frames first, to show that the screen does not leave by itself.
    s.h.frames(5);
    EXPECT_EQ(s.h.engine().scenes().activeScene(), "levelselecion");
    // The key is never released here, so the press alone must lead to the menu.
    s.h.engine().input().keyDown("Escape");
    s.h.frames(1);
    EXPECT_EQ(s.h.engine().scenes().activeScene(), "Menu");
}

} // namespace
} // namespace paddock::test
