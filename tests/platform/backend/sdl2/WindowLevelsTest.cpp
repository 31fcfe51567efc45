// GL's debug output is on while the window enters every level root of the level scene, and no GL error
// occurs.
#include "frontend/lvl.h"
#include "support/Harness.h"
#include "support/WindowRun.h"

#include <gtest/gtest.h>

namespace paddock {
namespace {

// Runs the windowed program once for each level key with GL debugging on, after checking in this
// process that the level scene has a root for that key.
class WindowLevelsTest : public ::testing::TestWithParam<int> {};

TEST_P(WindowLevelsTest, EnteringTheLevelRaisesNoGlError) {
    PADDOCK_NEEDS_WINDOW();
    const int key = GetParam();
    test::SceneHarness scene(test::shippedScenes());
    scene.load("main_scene");
    const lvl& levels = scene.component<lvl>("/Levels");
    const auto index = static_cast<std::size_t>(key - 1);
    // Keys count from 1 and the list from 0, so key 1 reads entry 0; a key past the end or an
    // empty entry is skipped, not failed.
    if (index >= levels.lvls.size() || !levels.lvls[index]) GTEST_SKIP() << "no level " << key << " ships";
    const std::string root = levels.lvls[index]->path();
    const auto run = test::runPaddockWindow(
        {"--scene", "main_scene", "--set", "key=" + std::to_string(key), "--frames", "8", "--gl-debug"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_TRUE((*run.object(root))["activeInHierarchy"].get<bool>()) << root;
    // Requiring the summary line also proves that the debug output was on.
    EXPECT_NE(run.out.find("GL debug output: 0 errors"), std::string::npos) << run.out;
    EXPECT_EQ(run.errors.find("GL error"), std::string::npos) << run.errors;
}

// The range leaves out its end, so the keys are 1 to 12.
INSTANTIATE_TEST_SUITE_P(EveryLevelRoot, WindowLevelsTest, ::testing::Range(1, 13));

} // namespace
} // namespace paddock
