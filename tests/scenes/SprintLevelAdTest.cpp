// The sprint level won by playing after its start ad was left to run its five seconds (every ad shown,
// --ads-shown): the level waits under the ad, so the gate's twelve seconds still start with the race.
// The script only plays: it walks ahead onto the start line, presses start, lets the ad run, holds the
// sprint button to the far gate and on to the stage, where the horse stops, presses the action button
// there, and taps the dance's lit step in each of its first ten beats. The beats' lit steps come from
// the run's seeded random source, as the test draws them here; the dance opens at the action button's
// press and beats 3 s later, then every 4 s, and each tap lands in the middle of its beat.
#include "level/LevelRun.h"
#include "platform/core/Random.h"
#include "support/FrameRates.h"

#include <gtest/gtest.h>

#include <sstream>

namespace paddock::test {
namespace {

constexpr int kLevel = 2;
const char* const kSteps[] = {"Left", "Up", "Down", "Right"};

// Seconds of run time; the start ad holds the level from 7.2 s to 12.2 s.
constexpr double kAction = 26; // the horse has stood on the stage a while
constexpr double kFirstBeat = kAction + 3;

std::string playingScript() {
    std::ostringstream s;
    s << "0 axis Vertical 1\n"
         "7.2 click /PopCanvas/StartOK\n"
         "12.5 pointerdown /HUD/SprintButton\n"; // held to the end: stamina runs out under it at high rates
    // Pressed again a little later too, in case the horse comes onto the stage late.
    for (double t : {kAction, kAction + 0.5, kAction + 1})
        s << t << " click /HUD/ActionButton\n";
    s << kAction + 1 << " axis Vertical 0\n";
    Random random(1); // the dance's draws, the only ones in this level
    for (int beat = 0; beat < 10; ++beat)
        s << kFirstBeat + 4 * beat + 2 << " click /DanceFloor/Steps/" << kSteps[random.range(0, 4)] << "\n";
    return s.str();
}

LevelRun play(double seconds) {
    return runLevelOn(shippedScenes(), kLevel, playingScript(), static_cast<int>(seconds * kLevelFps),
                      {"--ads-shown"});
}

class SprintLevelAd : public FrameRateTest {};

TEST_P(SprintLevelAd, WonByPlayingAfterTheStartAdRanItsFiveSeconds) {
    const LevelRun underAd = play(11);
    EXPECT_TRUE(underAd.active("/AdOverlay/Panel"));
    EXPECT_EQ(underAd.field("/AdOverlay", "AdOverlay", "showing"), "interstitial 0");

    const LevelRun won = play(76);
    EXPECT_TRUE(won.active("/PopCanvas/LevelUpPopup"));
    EXPECT_FALSE(won.active("/PopCanvas/LevelFailPopup"));
    EXPECT_EQ(won.field("/DanceFloor", "Lvl7scr", "score"), 10);
    EXPECT_EQ(won.store("openlevel"), kLevel + 1);
    EXPECT_EQ(won.adsShown(), (std::vector<std::string>{"show interstitial 0", "show interstitial 3"}));
    for (const char* action : {" move ", " turn ", " call ", "Alpha0", "Alpha1"})
        EXPECT_EQ(playingScript().find(action), std::string::npos) << action;
}

PADDOCK_FRAME_RATE_TABLE(SprintLevelAd);

} // namespace
} // namespace paddock::test
