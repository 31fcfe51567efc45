// Whole-scene runs of the level held still: 40 seconds of pause, an ad left to run its five seconds (with
// --ads-shown) and the window out of focus each leave the needs bars, the level's clock and the dance's
// beat where they were, and the level goes on from there as if no time had passed.
#include "level/GameManager.h"
#include "level/LevelSceneCopy.h"
#include "platform/core/Random.h"
#include "support/FrameRates.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace paddock::test {
namespace {

// A value of the dump, and how far it may move in one frame of play.
struct Watched {
    const char* path;
    const char* type;
    const char* field;
    double perFrame;  // by the frame
    double perSecond; // and by the second of the level's clock
};

const Watched kNeeds[] = {{"/HUD/Needs/HungerBar", "Image", "fillAmount", GameManager::kHungerDrain, 0},
                          {"/HUD/Needs/StaminaBar", "Image", "fillAmount", GameManager::kStaminaDrain, 0}};

// A level in play: where it comes from, how it is started (the start ad, when every ad is shown, is
// closed at once), and what moves while it runs.
struct Play {
    const char* name;
    bool practice; // the mini-games' practice levels, else the level core's
    int key;
    std::string start; // seconds of run time
    double holdAt;
    std::vector<Watched> moving;
};

const Play kLevelClock = {"level 1, a time trial",
                          false,
                          1,
                          "7.2 click /PopCanvas/StartOK\n7.3 click /AdOverlay/Panel/Close\n",
                          10.0,
                          {{"/Level01/LevelManager", "LevelManager", "ObjectiveTimer", 0, 1}}};
// The trough game opens at 8 s: its countdown runs by the frame, its bar drains by the frame and the
// second.
const Play kTrough = {
    "the trough game",
    true,
    16,
    "7.5 click /PopCanvas/StartOK\n7.6 click /AdOverlay/Panel/Close\n8 click /HUD/ActionButton\n",
    9.0,
    {{"/TroughPump", "progressexample", "timer", 0.01, 0},
     {"/TroughPump/WaterBar", "Image", "fillAmount", 0.001, 0.01}}};
// The dance opens at 8 s and beats 3 s later, then every 4 s; the hold starts a second after the first
// beat. The dance hides the HUD, pause button and all, so only the window's focus can hold it.
const Play kDance = {"the dance",
                     true,
                     14,
                     "7.5 click /PopCanvas/StartOK\n8 click /HUD/ActionButton\n",
                     12.0,
                     {{"/DanceFloor", "Lvl7scr", "lives", 0, 0},
                      {"/DanceFloor", "Lvl7scr", "score", 0, 0},
                      {"/DanceFloor", "Lvl7scr", "currentval", 0, 0},
                      {"/DanceFloor", "Lvl7scr", "canpress", 0, 0}}};

// What holds the level, from the start of the hold to its end 40 s later; `after` is how long the level
// still waits after that (the resume button's ad).
struct Hold {
    const char* name;
    std::string begin, end; // actions
    std::vector<std::string> args;
    double after;
};

const Hold kHolds[] = {
    {"pause", "click /HUD/PauseButton", "click /PopCanvas/PausePopup/Resume", {}, 0},
    // The pause and resume buttons' ads, each left to run its 5 s.
    {"ads", "click /HUD/PauseButton", "click /PopCanvas/PausePopup/Resume", {"--ads-shown"}, 5},
    {"focus", "focus lost", "focus gained", {}, 0},
};

constexpr double kHeld = 40;

class LevelHoldScene : public FrameRateTest {
protected:
    RunResult run(const Play& play, const std::string& script, double seconds,
                  const std::vector<std::string>& args = {}) const {
        TempDir dir;
        std::vector<std::string> all = {
            "--scene",  "main_scene",
            "--set",    "key=" + std::to_string(play.key),
            "--fps",    std::to_string(fps()),
            "--input",  dir.write("input.txt", play.start + script).string(),
            "--scenes", (play.practice ? practiceScenes() : levelCoreScenes()).string(),
            "--frames", std::to_string(frame(seconds))};
        all.insert(all.end(), args.begin(), args.end());
        RunResult r = runPaddock(all);
        EXPECT_EQ(r.exitCode, 0) << r.errors;
        return r;
    }
    int frame(double seconds) const { return static_cast<int>(std::lround(seconds * fps())); }
    // An action at the start of the frame at `seconds`.
    std::string at(double seconds, const std::string& action) const {
        return "f" + std::to_string(frame(seconds)) + " " + action + "\n";
    }
};

double number(const RunResult& r, const Watched& w) {
    const Json* c = r.component(w.path, w.type);
    if (!c) throw std::runtime_error(std::string("no ") + w.type + " on " + w.path);
    const Json& v = (*c)[w.field];
    return v.is_boolean() ? (v.get<bool>() ? 1.0 : 0.0) : v.get<double>();
}

TEST_P(LevelHoldScene, TheLevelIsWhereItWasAfterTheHold) {
    struct Case {
        const Play& play;
        const Hold& hold;
    };
    const Case cases[] = {{kLevelClock, kHolds[0]}, {kLevelClock, kHolds[1]}, {kLevelClock, kHolds[2]},
                          {kTrough, kHolds[0]},     {kTrough, kHolds[1]},     {kTrough, kHolds[2]},
                          {kDance, kHolds[2]}};
    for (const Case& c : cases) {
        const Play& play = c.play;
        const Hold& hold = c.hold;
        const std::string what = std::string(play.name) + ", " + hold.name;
        // Just before the hold, and a moment after the level goes on again.
        const RunResult before = run(play, "", play.holdAt, hold.args);
        const std::string script = at(play.holdAt, hold.begin) + at(play.holdAt + kHeld, hold.end);
        const double resumed = play.holdAt + kHeld + hold.after;
        const RunResult after = run(play, script, resumed + 0.1, hold.args);
        // 0.1 s of play, the frame of the resume click and the frame the ad's countdown ends in.
        const double frames = std::ceil(0.1 * fps()) + 2;
        const double seconds = frames / fps() + 2 * 0.02; // a clock may count by the physics step
        std::vector<Watched> watched(std::begin(kNeeds), std::end(kNeeds));
        watched.insert(watched.end(), play.moving.begin(), play.moving.end());
        for (const Watched& w : watched)
            EXPECT_NEAR(number(after, w), number(before, w),
                        w.perFrame * frames + w.perSecond * seconds + 1e-6)
                << what << ": " << w.path << " " << w.field;
        EXPECT_FALSE((*after.object("/PopCanvas/LevelFailPopup"))["activeInHierarchy"].get<bool>()) << what;
        EXPECT_EQ(after.dump["timeScale"], 1) << what;
    }
}

TEST_P(LevelHoldScene, TheAdPanelShowsWhileTheLevelWaits) {
    const Play& play = kLevelClock;
    const Hold& ads = kHolds[1];
    const RunResult before = run(play, "", play.holdAt, ads.args);
    const std::string script = at(play.holdAt, ads.begin) + at(play.holdAt + kHeld, ads.end);
    const RunResult during = run(play, script, play.holdAt + kHeld + 2, ads.args);
    EXPECT_TRUE((*during.object("/AdOverlay/Panel"))["activeInHierarchy"].get<bool>());
    EXPECT_EQ((*during.component("/AdOverlay", "AdOverlay"))["showing"], "interstitial 2");
    EXPECT_EQ(during.dump["ads"].back(), "show interstitial 2");
    // The frame of the resume click is the only one of play since the hold began.
    EXPECT_NEAR(number(during, kNeeds[0]), number(before, kNeeds[0]), 2 * GameManager::kHungerDrain);
}

// The lit button of each beat with seed 1, as the dance draws them.
std::vector<int> danceSchedule(int beats) {
    Random random(1);
    std::vector<int> lit;
    for (int i = 0; i < beats; ++i)
        lit.push_back(random.range(0, 4));
    return lit;
}

TEST_P(LevelHoldScene, TheDancesNextBeatComesAsLongAfterTheHoldAsItWasDueBeforeIt) {
    // The second beat was due 3 s after the hold began (at 15 s); untapped, the first costs a life then.
    const std::vector<int> lit = danceSchedule(2);
    const Hold& focus = kHolds[2];
    const std::string script = at(kDance.holdAt, focus.begin) + at(kDance.holdAt + kHeld, focus.end);
    const double resumed = kDance.holdAt + kHeld;
    const RunResult due = run(kDance, script, resumed + 2.5);
    EXPECT_EQ((*due.component("/DanceFloor", "Lvl7scr"))["lives"], 3);
    EXPECT_EQ((*due.component("/DanceFloor", "Lvl7scr"))["currentval"], lit[0]);
    const RunResult come = run(kDance, script, resumed + 3.5);
    EXPECT_EQ((*come.component("/DanceFloor", "Lvl7scr"))["lives"], 2);
    EXPECT_EQ((*come.component("/DanceFloor", "Lvl7scr"))["currentval"], lit[1]);
}

PADDOCK_FRAME_RATE_TABLE(LevelHoldScene);

} // namespace
} // namespace paddock::test
