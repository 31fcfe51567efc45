// The "Follow the arrow" hint of "main_scene", at every frame rate: it shows only after the start button,
// while a checkpoint is active for the arrow to point at, and never over a popup or a mini-game. The
// mini-games are played from their practice levels (keys 13 to 16), whose checkpoint stays active under
// the game.
#include "frontend/MiniGameRun.h"
#include "support/FrameRates.h"

#include <gtest/gtest.h>

#include <string>

namespace paddock::test {
namespace {

const std::string kHint = "/HUD/Tutorial";
const std::string kStart = "7.5 click /PopCanvas/StartOK\n";
const std::string kPause = kStart + "8 click /HUD/PauseButton\n";

class ArrowHintSceneTest : public FrameRateTest {};

TEST_P(ArrowHintSceneTest, ShowsOnlyWhileACheckpointWaitsAndNothingCoversTheLevel) {
    struct Case {
        const char* what;
        int level;
        std::string script;
        double seconds;
        bool shown;
    };
    const Case cases[] = {
        {"before the start button", 1, "", 5.0, false},
        {"a checkpoint to follow", 1, kStart, 8.5, true},
        {"the pause popup", 1, kPause, 8.5, false},
        {"resumed", 1, kPause + "8.5 click /PopCanvas/PausePopup/Resume\n", 9.0, true},
        {"a level without checkpoints", 10, kStart, 8.5, false},
        {"before the workout opens", 15, kStart, 7.9, true},
        {"the shapes quiz", 13, kOpenGame, 9.0, false},
        {"the dance", 14, kOpenGame, 9.0, false},
        {"the workout", 15, kOpenGame, 9.0, false},
        {"the trough pump", 16, kOpenGame, 9.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MiniGameRun run = runMiniGame(c.level, fps(), c.script, c.seconds);
        ASSERT_TRUE(run.ok()) << run.result.errors;
        const bool shown = run.active(kHint) && run.field(kHint, "Text", "enabled") == true;
        EXPECT_EQ(shown, c.shown);
    }
}

PADDOCK_FRAME_RATE_TABLE(ArrowHintSceneTest);

} // namespace
} // namespace paddock::test
