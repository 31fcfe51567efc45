// Every scene and every level root started directly, as a designer or a tester starts them: each plays
// ten seconds untouched, exits 0, says nothing on stderr, and the level asked for is the one active.
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <fstream>

namespace paddock::test {
namespace {

// The level roots main_scene's lvl lists, in order.
std::vector<std::string> levelRoots() {
    const Json scene = Json::parse(std::ifstream(shippedScenes() / "main_scene.json"));
    for (const Json& o : scene["objects"])
        for (const Json& c : o.value("components", Json::array()))
            if (c["type"] == "lvl") {
                std::vector<std::string> roots;
                for (const Json& r : c["lvls"])
                    roots.push_back(r["ref"].get<std::string>());
                return roots;
            }
    return {};
}

TEST(LevelSmoke, EveryLevelRootPlaysTenSecondsCleanly) {
    const std::vector<std::string> roots = levelRoots();
    ASSERT_FALSE(roots.empty());
    for (std::size_t i = 0; i < roots.size(); ++i) {
        const std::string key = std::to_string(i + 1);
        SCOPED_TRACE("level " + key + " " + roots[i]);
        const RunResult r = runPaddock({"--scene", "main_scene", "--set", "key=" + key, "--seconds", "10"});
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.errors, "");
        const Json* root = r.object(roots[i]);
        ASSERT_NE(root, nullptr);
        EXPECT_TRUE((*root)["activeInHierarchy"].get<bool>());
    }
}

// No level plays itself: left alone past its start popup, each waits or is lost, and none is won.
TEST(LevelSmoke, NoLevelIsWonWithoutThePlayer) {
    const std::vector<std::string> roots = levelRoots();
    for (std::size_t i = 0; i < roots.size(); ++i) {
        const std::string key = std::to_string(i + 1);
        SCOPED_TRACE("level " + key + " " + roots[i]);
        TempDir dir;
        const auto input = dir.write("input.txt", "7.5 click /PopCanvas/StartOK\n");
        const RunResult r = runPaddock(
            {"--scene", "main_scene", "--set", "key=" + key, "--seconds", "240", "--input", input.string()});
        ASSERT_EQ(r.exitCode, 0) << r.errors;
        const Json* won = r.object("/PopCanvas/LevelUpPopup");
        ASSERT_NE(won, nullptr);
        EXPECT_FALSE((*won)["activeInHierarchy"].get<bool>());
        EXPECT_FALSE(r.dump["store"].contains("openlevel") && r.dump["store"]["openlevel"] > 1);
    }
}

TEST(LevelSmoke, EverySceneStartsCleanly) {
    for (const char* scene : {"Menu", "inapp", "Loading", "levelselecion", "select_map", "main_scene"}) {
        SCOPED_TRACE(scene);
        const RunResult r = runPaddock({"--scene", scene, "--seconds", "10"});
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.errors, "");
    }
}

} // namespace
} // namespace paddock::test
