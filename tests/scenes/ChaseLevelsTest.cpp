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

// The lion stands clawing 3 units off about 4.3 s after the start; the Kick button shows once it is 4
// units off. The gate behind the horse opens with the second kick, and the horse backs out through it.
const std::string kLionScript = R"(
7.5 click /PopCanvas/StartOK
12.5 click /Level11/KickCanvas/Kick
13.0 click /Level11/KickCanvas/Kick
13.2 axis Vertical -1
16.0 axis Vertical 0
)";

TEST_P(ChaseLevelsScene, TheLionIsKickedTwiceReplacedAndTheLevelWon) {
    {
        const RunResult r = play(kLionLevel, kLionScript, 18.5f);
        EXPECT_FALSE(r.object("/Level11/Lion")) << "the first lion is gone";
        ASSERT_TRUE(r.object("/Lion")) << "its replacement stands";
        const auto at = (*r.object("/Lion"))["position"];
        EXPECT_GT(std::abs(at[0].get<float>() - 2.0f), 10.0f) << "away at a respawn point, coming back";
        EXPECT_TRUE(r.object("/DeadLion"));
        EXPECT_TRUE(active(r, "/PopCanvas/LevelUpPopup"));
        EXPECT_EQ(r.dump["store"]["openlevel"], kLionLevel + 1);
    }
}

TEST_P(ChaseLevelsScene, TheKickButtonShowsOnlyWhileTheLionIsNear) {
    const RunResult far = play(kLionLevel, "7.5 click /PopCanvas/StartOK\n", 10.0f);
    EXPECT_FALSE(active(far, "/Level11/KickCanvas/Kick"));
    const RunResult near = play(kLionLevel, "7.5 click /PopCanvas/StartOK\n", 12.5f);
    EXPECT_TRUE(active(near, "/Level11/KickCanvas/Kick"));
    EXPECT_EQ((*near.component("/Level11/Lion", "AnimationController"))["layers"]["0"], "clawsAttackCombo");
    // A click while the button is hidden does nothing.
    const RunResult early =
        play(kLionLevel, "7.5 click /PopCanvas/StartOK\n9.0 click /Level11/KickCanvas/Kick\n", 10.0f);
    EXPECT_EQ((*early.component("/Level11/Lion", "lion_health"))["health"], 100);
}

// The cart is pulled straight up into the runaway's track and left there; it is caught on every pass.
const std::string kRunawayScript = R"(
7.5 click /PopCanvas/StartOK
8.0 axis Vertical 1
10.4 axis Vertical 0
)";

TEST_P(ChaseLevelsScene, TheRunawayIsCaughtFiveTimesWithTheCart) {
    {
        const RunResult r = play(kRunawayLevel, kRunawayScript, 22.0f);
        EXPECT_TRUE(active(r, "/PopCanvas/LevelUpPopup"));
        EXPECT_EQ(count(r, "levelup"), 1);
        EXPECT_EQ(count(r, "0"), 1);
        EXPECT_EQ(r.dump["store"]["openlevel"], kRunawayLevel + 1);
        const auto cart = (*r.object("/Level12/Cart"))["position"];
        EXPECT_NEAR(cart[2].get<float>(), 14.0f, 0.15f) << "pulled 2.4 s at 5 units a second";
        EXPECT_EQ((*r.component("/Level12/Cart", "PhysicsBody"))["velocity"], Json::array({0, 0, 0}))
            << "stopped at once when the axis let go";
        EXPECT_EQ((*r.object("/Horses/Horse0"))["position"], Json::array({2, 0, 0}))
            << "the cart holds the axes; the horse stands";
        EXPECT_FALSE(active(r, "/Level12/Boy")) << "the children went in at the door";
        EXPECT_FALSE(active(r, "/Level12/Girl"));
    }
}

TEST_P(ChaseLevelsScene, WalkersHoldUntilTheStartIsConfirmed) {
    const RunResult r = play(kRunawayLevel, "", 7.4f);
    for (const auto& [path, x, z] : {std::tuple{"/Level12/Runaway", -3.0f, 14.0f},
                                     {"/Level12/Ewe", 8.0f, 10.0f},
                                     {"/Level12/Ram", 9.0f, 22.0f}}) {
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
