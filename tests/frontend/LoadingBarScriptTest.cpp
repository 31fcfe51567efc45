// The loading screen: the bar follows the asynchronous load's progress, the level scene takes over as
// soon as it has loaded, and each scene is loaded once even when the load button starts a second load.
#include "frontend/LoadingBarScript.h"
#include "support/Harness.h"

#include "platform/ui/Image.h"

#include <gtest/gtest.h>

namespace paddock::test {
namespace {

TEST(LoadingBarScriptTest, TheBarFollowsTheLoadUntilTheLevelTakesOver) {
    SceneHarness h(shippedScenes());
    h.engine().store().setInt("key", 1);
    h.load("Loading");
    std::vector<float> bar;
    int frames = 0;
    while (h.engine().scenes().activeScene() == "Loading" && frames < 60) {
        h.frames(1);
        ++frames;
        if (h.engine().scenes().activeScene() == "Loading")
            bar.push_back(h.component<Image>("/Canvas/Bar").fillAmount());
    }
    EXPECT_EQ(h.engine().scenes().activeScene(), "main_scene");
    // One frame's wait, then the load's frames; the level is in as soon as the load is done.
    EXPECT_EQ(frames, Scenes::kAsyncLoadFrames + 1);
    // The first frame only waits; from the second the bar shows the progress the load had before it.
    ASSERT_EQ(bar.size(), static_cast<std::size_t>(Scenes::kAsyncLoadFrames));
    EXPECT_EQ(bar[0], 0.0f);
    EXPECT_EQ(bar[1], 0.0f);
    for (std::size_t i = 2; i < bar.size(); ++i) {
        EXPECT_GT(bar[i], bar[i - 1]) << "frame " << i;
        EXPECT_NEAR(bar[i], 0.9f * static_cast<float>(i - 1) / Scenes::kAsyncLoadFrames, 1e-5f)
            << "frame " << i;
    }
    EXPECT_EQ(h.engine().scenes().loads(), (std::vector<std::string>{"Loading", "main_scene"}));
    h.frames(1);
    EXPECT_TRUE(h.object("/Level01").activeSelf());
    const auto& log = h.engine().log().lines();
    EXPECT_EQ(std::count(log.begin(), log.end(), "Pro :0"), 1);
}

TEST(LoadingBarScriptTest, TheLoadButtonDuringALoadStillLoadsTheLevelOnce) {
    SceneHarness h(shippedScenes());
    h.engine().store().setInt("key", 1);
    h.load("Loading");
    h.frames(3);
    h.component<LoadingBarScript>("/Loader").LoadButton();
    h.frames(Scenes::kAsyncLoadFrames + 2);
    EXPECT_EQ(h.engine().scenes().loads(), (std::vector<std::string>{"Loading", "main_scene"}));
}

} // namespace
} // namespace paddock::test
