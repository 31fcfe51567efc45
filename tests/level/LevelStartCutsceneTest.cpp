// The level-start cutscene: its sequence, the skip button, EndCutscene once, the queued fades, and the
// camera's six kinds of movement. Level 2 of the shipped scene starts with a 3-second cutscene.
#include "level/LevelStartCutscene.h"
#include "level/LevelManager.h"
#include "level/LevelSceneCopy.h"
#include "platform/animation/AnimationController.h"
#include "platform/components/ScreenFader.h"
#include "platform/ui/Button.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace paddock::test {
namespace {

int count(const std::vector<std::string>& list, const std::string& item) {
    return static_cast<int>(std::count(list.begin(), list.end(), item));
}

struct Cutscene {
    std::unique_ptr<SceneHarness> h;
    LevelManager& lm() { return h->component<LevelManager>("/Level02/LevelManager"); }
    SceneObject& camera() { return h->object("/Level02/CutsceneCamera"); }
    SceneObject& skip() { return h->object("/CutsceneCanvas/CutSceneSkip"); }
    SceneObject& startOK() { return h->object("/PopCanvas/StartOK"); }
    ScreenFader& fader() { return *h->engine().world().findComponent<ScreenFader>(); }
    int clicks() { return count(h->engine().audio().played(), "Click"); }
    // Runs frames until frame `frame` (0-based) is the next to run.
    void runTo(int frame) { h->frames(frame - static_cast<int>(h->engine().time().frameCount())); }
};

Cutscene level2(LevelSceneCopy& copy) {
    return Cutscene{copy.start(2, {}, {{"openlevel", 2}})};
}

// A fade of 1 second at 60 frames a second takes 60 or 61 frames, as the frame times add up.
constexpr float kFadeSlack = 1.5f / 60.0f;

TEST(LevelStartCutsceneFlow, RunsItsTimeThenEndsOnceAndStartsTheDescription) {
    LevelSceneCopy copy;
    Cutscene c = level2(copy);
    c.runTo(1);
    EXPECT_TRUE(c.camera().activeSelf());
    EXPECT_TRUE(c.skip().activeSelf());
    EXPECT_FALSE(c.startOK().activeSelf());
    EXPECT_EQ(count(c.h->engine().log().lines(), "inCutscene"), 1);
    EXPECT_TRUE(c.h->engine().sequences().running(c.lm().crtn));

    // 3 seconds of cutscene (frame 180), the cover fade, and half a second later (frame 210) the end.
    c.runTo(180);
    EXPECT_EQ(c.fader().queued(), 0);
    c.runTo(181);
    EXPECT_EQ(c.fader().queued(), 1);
    c.runTo(210);
    EXPECT_TRUE(c.camera().activeSelf());
    EXPECT_EQ(c.clicks(), 0);
    c.runTo(211);
    EXPECT_FALSE(c.camera().activeSelf());
    EXPECT_FALSE(c.skip().activeSelf());
    EXPECT_EQ(c.clicks(), 1);
    EXPECT_EQ(c.lm().crtn, SequenceHandle{});
    // The end's cover waits behind the running one; the description's uncover (frame 270) behind both.
    EXPECT_EQ(c.fader().queued(), 1);
    EXPECT_NEAR(c.fader().alpha, 0.5f, kFadeSlack);
    c.runTo(271);
    EXPECT_FLOAT_EQ(c.fader().alpha, 1);
    EXPECT_EQ(c.fader().queued(), 1);
    c.runTo(300);
    EXPECT_FLOAT_EQ(c.fader().alpha, 1);
    c.runTo(333);
    EXPECT_NEAR(c.fader().alpha, 0.5f, 2 * kFadeSlack);
    c.runTo(366);
    EXPECT_FLOAT_EQ(c.fader().alpha, 0);

    // The start button shows 7 seconds after the end (frame 631), once; nothing ends the cutscene again.
    c.runTo(631);
    EXPECT_FALSE(c.startOK().activeSelf());
    c.runTo(632);
    EXPECT_TRUE(c.startOK().activeSelf());
    c.runTo(1200);
    EXPECT_EQ(c.clicks(), 1);
    c.lm().EndCutscene(); // a stray call after the end does nothing
    EXPECT_EQ(c.clicks(), 1);
    EXPECT_TRUE(c.startOK().activeSelf());
}

TEST(LevelStartCutsceneFlow, SkipEndsAtOnceAndTheOwnEndNeverFollows) {
    LevelSceneCopy copy;
    Cutscene c = level2(copy);
    c.runTo(70); // the opening uncover is over
    ASSERT_FLOAT_EQ(c.fader().alpha, 0);
    ASSERT_TRUE(c.h->component<Button>("/CutsceneCanvas/CutSceneSkip").click());
    EXPECT_EQ(c.clicks(), 1);
    EXPECT_FALSE(c.camera().activeSelf());
    EXPECT_FALSE(c.skip().activeSelf());
    EXPECT_EQ(c.lm().crtn, SequenceHandle{});

    // Covered over 1 second from the skip; the description uncovers it from 1 second after the skip.
    c.runTo(100);
    EXPECT_NEAR(c.fader().alpha, 0.5f, kFadeSlack);
    c.runTo(130);
    EXPECT_NEAR(c.fader().alpha, 1.0f, kFadeSlack);
    c.runTo(161);
    EXPECT_NEAR(c.fader().alpha, 0.5f, 2 * kFadeSlack);
    c.runTo(195);
    EXPECT_FLOAT_EQ(c.fader().alpha, 0);
    EXPECT_EQ(c.fader().queued(), 0);

    // The start button shows 7 seconds after the skip.
    c.runTo(70 + 421);
    EXPECT_FALSE(c.startOK().activeSelf());
    c.runTo(70 + 422);
    EXPECT_TRUE(c.startOK().activeSelf());
    c.runTo(900);
    EXPECT_EQ(c.clicks(), 1);
    EXPECT_EQ(count(c.h->engine().log().lines(), "inCutscene"), 1);
    EXPECT_EQ(c.fader().alpha, 0); // the cutscene's own cover never came
}

TEST(LevelStartCutsceneFlow, NoSkipButtonUnlessSkippable) {
    LevelSceneCopy copy;
    copy.component(levelFile(2), "CutsceneCamera", "LevelStartCutscene")["IsSkipAble"] = false;
    Cutscene c = level2(copy);
    c.h->frames(1);
    EXPECT_FALSE(c.skip().activeSelf());
    EXPECT_EQ(c.h->component<Button>("/CutsceneCanvas/CutSceneSkip").listenerCount(), 0u);
}

// The cutscene camera starts at (0, 6, -15) with a child 1 unit behind it; the player it targets stands at
// the origin, and the slerp target lies on the line from the origin to the camera.
struct KindCase {
    const char* name;
    Json settings;
    int frames;
    Vec3 expected;
};

class LevelStartCutsceneKinds : public testing::TestWithParam<KindCase> {};

TEST_P(LevelStartCutsceneKinds, MovesTheCameraAsItsKindSays) {
    const KindCase& k = GetParam();
    LevelSceneCopy copy;
    copy.levelManager(2)["LevelStartCutSceneTime"] = 30;
    Json& cutscene = copy.component(levelFile(2), "CutsceneCamera", "LevelStartCutscene");
    for (const auto& [field, value] : k.settings.items())
        cutscene[field] = value;
    Cutscene c = level2(copy);
    c.h->frames(k.frames);
    const Vec3 p = c.camera().position();
    EXPECT_NEAR(p.x, k.expected.x, 1e-3) << k.name;
    EXPECT_NEAR(p.y, k.expected.y, 1e-3) << k.name;
    EXPECT_NEAR(p.z, k.expected.z, 1e-3) << k.name;
}

const float kLerpShare = std::pow(1.0f - 0.1f / 60.0f, 60.0f); // what is left after a second of lerp
const float kTurn = 10.0f * 3.14159265f / 180.0f;              // a second of rotateAround at speed 1

INSTANTIATE_TEST_SUITE_P(
    AllKinds, LevelStartCutsceneKinds,
    testing::Values(KindCase{"none", {{"cutSceneType", "none"}}, 60, {0, 6, -15}},
                    KindCase{
                        "lerpFwd", {{"cutSceneType", "lerpFwd"}}, 60, {0, 6 * kLerpShare, -15 * kLerpShare}},
                    KindCase{"lerpFwd within the stop distance",
                             {{"cutSceneType", "lerpFwd"}, {"StopDistance", 20}},
                             60,
                             {0, 6, -15}},
                    KindCase{"slerp",
                             {{"cutSceneType", "slerp"},
                              {"UsePlayerTarget", false},
                              {"Target", {{"ref", "/Level02/CutsceneFocus"}}}},
                             60,
                             {0, 2 + 4 * kLerpShare, -5 - 10 * kLerpShare}},
                    KindCase{"rotateAround",
                             {{"cutSceneType", "rotateAround"}},
                             60,
                             {-15 * std::sin(kTurn), 6, -15 * std::cos(kTurn)}},
                    KindCase{"rotateAround twice as fast",
                             {{"cutSceneType", "rotateAround"}, {"Speed", 2}},
                             60,
                             {-15 * std::sin(2 * kTurn), 6, -15 * std::cos(2 * kTurn)}},
                    KindCase{"lerpBwd", {{"cutSceneType", "lerpBwd"}}, 60, {0, 6, -15.1f}},
                    KindCase{"Animated", {{"cutSceneType", "Animated"}}, 60, {0, 6, -15}}),
    [](const testing::TestParamInfo<KindCase>& param) {
        std::string name = param.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST(LevelStartCutsceneAnimated, EnablesTheCamerasAnimation) {
    LevelSceneCopy copy;
    copy.component(levelFile(2), "CutsceneCamera", "LevelStartCutscene")["cutSceneType"] = "Animated";
    Cutscene c = level2(copy);
    auto& animator = c.h->component<AnimationController>("/Level02/CutsceneCamera");
    EXPECT_FALSE(animator.enabled());
    c.h->frames(1);
    EXPECT_TRUE(animator.enabled());
}

} // namespace
} // namespace paddock::test
