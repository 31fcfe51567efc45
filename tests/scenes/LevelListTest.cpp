// The level list as a player meets it: each title on the level-selection screen opens "main_scene" (once
// unlocked) with that level's root active and its description ready to be typed out.
#include "frontend/MiniGameRun.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace paddock::test {
namespace {

// One run of the selection screen supplies the labels, then each title is clicked in a run of its
// own, so no level starts from what an earlier one left in memory.
TEST(LevelListScene, EachTitleOpensItsLevel) {
    const char* titles[] = {"Water and hay",        "Gallop to the gate", "Morning rounds",
                            "Lead the foals home",  "Barn day",           "Show day",
                            "The neighbour's race", "Dad's chores",       "Route to the far field",
                            "River crossing",       "Drive off the lion", "Catch the runaway colt"};
    const RunResult shown = runPaddock({"--scene", "levelselecion", "--frames", "1"});
    for (int level = 1; level <= 12; ++level) {
        const std::string button = "/Canvas/Levels/Level" + std::to_string(level);
        char root[16];
        // The root pads its number to two digits but the button does not: level 3 is /Level03
        // behind the button Level3.
        std::snprintf(root, sizeof root, "/Level%02d", level);
        SCOPED_TRACE(root);
        const Json* label = shown.component(button + "/Label", "Text");
        ASSERT_NE(label, nullptr);
        // Levels count from 1 and the array from 0, so level 4 expects "4. Lead the foals home"
        // from titles[3].
        EXPECT_EQ((*label)["text"], std::to_string(level) + ". " + titles[level - 1]);

        TempDir dir;
        const auto input = dir.write("input.txt", "0.5 click " + button + "\n");
        // 99 lies above the last level, so no title is locked; the click at 0.5 s leaves 2.5 s for
        // the scene to open.
        const MiniGameRun run{runPaddock({"--scene", "levelselecion", "--set", "openlevel=99", "--seconds",
                                          "3", "--input", input.string()})};
        ASSERT_TRUE(run.ok()) << run.result.errors;
        EXPECT_EQ(run.result.dump["scene"], "main_scene");
        EXPECT_TRUE(run.active(root));
        EXPECT_FALSE(run.field(std::string(root) + "/LevelManager", "LevelManager", "LevelDescription")
                         .get<std::string>()
                         .empty());
    }
    // The list ends at 12: a new level needs a title, a higher loop bound and a change here.
    EXPECT_EQ(shown.object("/Canvas/Levels/Level13"), nullptr);
}

} // namespace
} // namespace paddock::test
