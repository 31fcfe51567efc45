// The mini-game levels as a player reaches them: each title on the level-selection screen opens
// "main_scene" with that level's root active and its description ready to be typed out.
#include "frontend/MiniGameRun.h"

#include <gtest/gtest.h>

namespace paddock::test {
namespace {

TEST(MiniGameLevelsScene, EachTitleOpensItsLevel) {
    // Button on the selection screen (its number is the level's place in lvl.lvls), the level's root.
    const struct {
        const char* button;
        const char* root;
        const char* title;
    } cases[] = {{"/Canvas/Level8", "/Level13", "8. Shapes and colours quiz"},
                 {"/Canvas/Level9", "/Level14", "9. Dance with your horse"},
                 {"/Canvas/Level10", "/Level15", "10. Foal workout"},
                 {"/Canvas/Level11", "/Level16", "11. Fill the trough"}};
    const RunResult shown = runPaddock({"--scene", "levelselecion", "--frames", "1"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.root);
        TempDir dir;
        const auto input = dir.write("input.txt", std::string("0.5 click ") + c.button + "\n");
        const Json* label = shown.component(std::string(c.button) + "/Label", "Text");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ((*label)["text"], c.title);

        const MiniGameRun run{
            runPaddock({"--scene", "levelselecion", "--seconds", "3", "--input", input.string()})};
        ASSERT_TRUE(run.ok()) << run.result.errors;
        EXPECT_EQ(run.result.dump["scene"], "main_scene");
        EXPECT_TRUE(run.active(c.root));
        EXPECT_FALSE(run.field(std::string(c.root) + "/LevelManager", "LevelManager", "LevelDescription")
                         .get<std::string>()
                         .empty());
    }
}

} // namespace
} // namespace paddock::test
