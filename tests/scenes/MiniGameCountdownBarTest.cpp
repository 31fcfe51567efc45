// The countdown bar played in its level. The bar drains every frame and each tap fills 0.03; above 0.98
// wins in the frame it gets there, and the countdown, 0.01 a frame from 15, fails the level in the frame
// after its 1,500th, whatever the frame rate; either way the board closes. Variants of the level start the
// bar at other fills.
#include "frontend/MiniGameRun.h"
#include "level/LevelSceneCopy.h"
#include "support/FrameRates.h"

#include <gtest/gtest.h>

namespace paddock::test {
namespace {

constexpr int kLevel = 16; // the trough's practice level
const std::string kGame = "/TroughPump";
const std::string kTap = kGame + "/Tap";
constexpr int kCountdownFrames = 1500;

// The game opens in frame A = 8 s * fps, and the bar counts that frame as its first.
int openFrame(int fps) {
    return static_cast<int>(kGameOpens) * fps;
}
std::string openGame(int fps) {
    return "7.5 click /PopCanvas/StartOK\nf" + std::to_string(openFrame(fps)) + " click /HUD/ActionButton\n";
}

// The level with the bar starting at `fill`.
class BarVariant {
public:
    explicit BarVariant(double fill) {
        copy_.component("main_scene/game_trough.json", "WaterBar", "Image")["fillAmount"] = fill;
        folder_ = copy_.write();
    }
    const std::filesystem::path& folder() const { return folder_; }

private:
    LevelSceneCopy copy_{practiceScenes()};
    std::filesystem::path folder_;
};

bool complete(const MiniGameRun& run) {
    return run.field(kGame, "progressexample", "lvlComplete").get<bool>();
}

class MiniGameCountdownBarScene : public FrameRateTest {};

TEST_P(MiniGameCountdownBarScene, AtPointNineSevenOneTapWinsInItsFrame) {
    const BarVariant variant(0.97);
    const int tapFrame = openFrame(fps()) + 1;
    const std::string script = openGame(fps()) + "f" + std::to_string(tapFrame) + " click " + kTap + "\n";
    const MiniGameRun before = runMiniGameFrames(kLevel, fps(), script, tapFrame, variant.folder());
    ASSERT_TRUE(before.ok()) << before.result.errors;
    EXPECT_FALSE(complete(before));
    EXPECT_EQ(before.successes(), 0);
    EXPECT_TRUE(before.boardOpen(kGame));

    const MiniGameRun won = runMiniGameFrames(kLevel, fps(), script, tapFrame + 1, variant.folder());
    EXPECT_TRUE(complete(won));
    EXPECT_EQ(won.successes(), 1);
    EXPECT_FALSE(won.boardOpen(kGame));
    // The host level's event camera is switched on (its level root stays off in the practice level).
    EXPECT_TRUE((*won.result.object("/Level05/EventCamera"))["active"].get<bool>());
    EXPECT_EQ(won.store("openlevel"), kLevel + 1);
    const Json calls = won.field(kGame + "/Pump", "AnimationController", "calls");
    EXPECT_EQ(calls, Json::array({"trigger tap"}));
    // The countdown did not run in the winning frame: one step, in the bar's first frame.
    EXPECT_NEAR(won.field(kGame, "progressexample", "timer").get<double>(), 14.99, 1e-4);
}

TEST_P(MiniGameCountdownBarScene, AtPointNineEightWithoutATapItFailsAfterItsFrames) {
    const BarVariant variant(0.98);
    const int last = openFrame(fps()) + kCountdownFrames; // frames run before the failing one
    const MiniGameRun running = runMiniGameFrames(kLevel, fps(), openGame(fps()), last, variant.folder());
    ASSERT_TRUE(running.ok()) << running.result.errors;
    EXPECT_FALSE(complete(running));
    EXPECT_EQ(running.successes() + running.failures(), 0);
    EXPECT_EQ(running.field(kGame + "/WaterBar", "Image", "fillAmount"), 0.0);
    EXPECT_TRUE(running.boardOpen(kGame));

    const MiniGameRun failed = runMiniGameFrames(kLevel, fps(), openGame(fps()), last + 1, variant.folder());
    EXPECT_TRUE(complete(failed));
    EXPECT_EQ(failed.failures(), 1);
    EXPECT_EQ(failed.successes(), 0);
    EXPECT_FALSE(failed.boardOpen(kGame));
    EXPECT_EQ(failed.field(kGame + "/TimeLeft", "Text", "text"), "Time Left: 0 s");
}

TEST_P(MiniGameCountdownBarScene, FastTappingWinsTheShippedLevelOnce) {
    std::vector<std::pair<double, std::string>> taps;
    for (int i = 1; i <= 60; ++i)
        taps.emplace_back(kGameOpens + 0.05 * i, kTap); // 20 taps a second for 3 s
    // Run on past the countdown: the win stays the only outcome.
    const int frames = openFrame(fps()) + kCountdownFrames + 10;
    const MiniGameRun run = runMiniGameFrames(kLevel, fps(), openGame(fps()) + clicks(taps), frames);
    ASSERT_TRUE(run.ok()) << run.result.errors;
    EXPECT_EQ(run.successes(), 1);
    EXPECT_EQ(run.failures(), 0);
    EXPECT_TRUE(run.active("/PopCanvas/LevelUpPopup"));
    EXPECT_GT(run.field(kGame, "progressexample", "timer").get<double>(), 0.0);
}

PADDOCK_FRAME_RATE_TABLE(MiniGameCountdownBarScene);

} // namespace
} // namespace paddock::test
