// Whole-scene runs of the chase levels of "main_scene" over the frame-rate table, won with clicks and the
// movement axes only: the lion kicked twice from the HUD, replaced at a respawn point, and the horse led
// out through the gate that opens; the runaway caught five times with the cart pulled by the axes. Also:
// walkers hold until the start is confirmed, and a run is the same run for the same seed.
#include "support/FrameRates.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace paddock::test {
namespace {

// The levels' places in lvl.lvls.
constexpr int kLionLevel = 11;
constexpr int kRunawayLevel = 12;
constexpr int kOwnFps = 60; // the rate outside the table
// Where the two levels lie on the farm: the horse starts at the lion's paddock's middle; the far
// paddock of the runaway is laid out from its own corner, this far along x.
constexpr float kLionPaddockX = 110;
constexpr float kRunawayPaddockX = -110;

class ChaseLevelsScene : public FrameRateTest {};

RunResult play(int level, const std::string& script, float seconds, std::vector<std::string> extra = {}) {
    TempDir dir;
    const auto input = dir.write("input.txt", script);
    const int fps = runRate(kOwnFps);
    std::vector<std::string> args = {
        "--scene", "main_scene",   "--fps",     std::to_string(fps), "--set", "key=" + std::to_string(level),
        "--input", input.string(), "--seconds", secondsText(seconds)};
    args.insert(args.end(), extra.begin(), extra.end());
    RunResult r = runPaddock(args);
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    return r;
}

bool active(const RunResult& r, const std::string& path) {
    const Json* o = r.object(path);
    return o && (*o)["activeInHierarchy"].get<bool>();
}

int count(const RunResult& r, const std::string& line) {
    int n = 0;
    for (const auto& l : r.dump["log"])
        n += l == line;
    return n;
}

// The lion comes out of the bush 80 units off and stands clawing 3 units off about 25.7 s after the start;
// the Kick button shows once it is 4 units off. The gate ahead on the left of the paddock opens with the
// second kick; the horse turns to it (42 degrees at 120 a second) and rides out through it.
const std::string kLionScript = R"(
7.5 click /PopCanvas/StartOK
33.8 click /Level11/KickCanvas/Kick
34.3 click /Level11/KickCanvas/Kick
34.5 axis Horizontal -1
34.85 axis Horizontal 0
34.85 axis Vertical 1
42.5 axis Vertical 0
)";

TEST_P(ChaseLevelsScene, TheLionIsKickedTwiceReplacedAndTheLevelWon) {
    {
        const RunResult r = play(kLionLevel, kLionScript, 44.5f);
        EXPECT_FALSE(r.object("/Level11/Lion")) << "the first lion is gone";
        ASSERT_TRUE(r.object("/Lion")) << "its replacement stands";
        const auto at = (*r.object("/Lion"))["position"];
        EXPECT_GT(std::abs(at[0].get<float>() - kLionPaddockX), 10.0f)
            << "away at a respawn point, coming back";
        EXPECT_TRUE(r.object("/DeadLion"));
        EXPECT_TRUE(active(r, "/PopCanvas/LevelUpPopup"));
        EXPECT_EQ(r.dump["store"]["openlevel"], kLionLevel + 1);
    }
}

TEST_P(ChaseLevelsScene, TheKickButtonShowsOnlyWhileTheLionIsNear) {
    const RunResult far = play(kLionLevel, "7.5 click /PopCanvas/StartOK\n", 31.0f);
    EXPECT_FALSE(active(far, "/Level11/KickCanvas/Kick"));
    const RunResult near = play(kLionLevel, "7.5 click /PopCanvas/StartOK\n", 33.8f);
    EXPECT_TRUE(active(near, "/Level11/KickCanvas/Kick"));
    EXPECT_EQ((*near.component("/Level11/Lion", "AnimationController"))["layers"]["0"], "clawsAttackCombo");
    // A click while the button is hidden does nothing.
    const RunResult early =
        play(kLionLevel, "7.5 click /PopCanvas/StartOK\n9.0 click /Level11/KickCanvas/Kick\n", 10.0f);
    EXPECT_EQ((*early.component("/Level11/Lion", "lion_health"))["health"], 100);
}

// The cart is pulled straight up its lane into the middle of the runaway's track and left there; it is
// caught on every pass after the first.
const std::string kRunawayScript = R"(
7.5 click /PopCanvas/StartOK
8.0 axis Vertical 1
12.4 axis Vertical 0
)";

TEST_P(ChaseLevelsScene, TheRunawayIsCaughtFiveTimesWithTheCart) {
    {
        const RunResult r = play(kRunawayLevel, kRunawayScript, 46.0f);
        EXPECT_TRUE(active(r, "/PopCanvas/LevelUpPopup"));
        EXPECT_EQ(count(r, "levelup"), 1);
        EXPECT_EQ(count(r, "0"), 1);
        EXPECT_EQ(r.dump["store"]["openlevel"], kRunawayLevel + 1);
        const auto cart = (*r.object("/Level12/Cart"))["position"];
        EXPECT_NEAR(cart[2].get<float>(), 24.0f, 0.15f) << "pulled 4.4 s at 5 units a second";
        EXPECT_EQ((*r.component("/Level12/Cart", "PhysicsBody"))["velocity"], Json::array({0, 0, 0}))
            << "stopped at once when the axis let go";
        EXPECT_EQ((*r.object("/Horses/Horse0"))["position"], Json::array({kRunawayPaddockX + 2, 0, 0}))
            << "the cart holds the axes; the horse stands";
        EXPECT_FALSE(active(r, "/Level12/Boy")) << "the children went in at the door";
        EXPECT_FALSE(active(r, "/Level12/Girl"));
    }
}

TEST_P(ChaseLevelsScene, WalkersHoldUntilTheStartIsConfirmed) {
    const RunResult r = play(kRunawayLevel, "", 7.4f);
    for (const auto& [path, x, z] : {std::tuple{"/Level12/Runaway", kRunawayPaddockX + 6, 24.0f},
                                     {"/Level12/Ewe", kRunawayPaddockX + 26, 8.0f},
                                     {"/Level12/Ram", kRunawayPaddockX + 25, 30.0f}}) {
        SCOPED_TRACE(path);
        const auto at = (*r.object(path))["position"];
        EXPECT_NEAR(at[0].get<float>(), x, 1e-4f);
        EXPECT_NEAR(at[2].get<float>(), z, 1e-4f);
        EXPECT_EQ((*r.component(path, "NM_Patrol"))["enabled"], false);
    }
}

TEST_P(ChaseLevelsScene, TheSameSeedAndInputGiveTheSameRun) {
    const auto dumpOf = [](int seed) {
        return play(kRunawayLevel, kRunawayScript, 16.0f, {"--seed", std::to_string(seed)}).dump;
    };
    const Json first = dumpOf(5);
    EXPECT_EQ(first, dumpOf(5));
    const Json other = dumpOf(6);
    const auto ewe = [](const Json& d) {
        for (const auto& o : d["objects"])
            if (o["path"] == "/Level12/Ewe") return o["position"];
        return Json();
    };
    EXPECT_NE(ewe(first), ewe(other)) << "the ewe's random picks follow the seed";
}

PADDOCK_FRAME_RATE_TABLE(ChaseLevelsScene);

} // namespace
} // namespace paddock::test
