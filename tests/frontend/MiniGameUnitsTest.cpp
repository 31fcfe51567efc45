// The mini-games driven in-process on the shipped level scene, for what a whole run cannot pin down
// exactly: the bar's strict 0.98, its label, the quiz re-hiding controls that something else showed, the
// dance's opening animation, and the exercise's closing action attached once per button.
#include "frontend/Lvl7scr.h"
#include "frontend/forcePT.h"
#include "frontend/progressexample.h"
#include "frontend/shapesQuiz.h"
#include "level/LevelSceneCopy.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include <cmath>

namespace paddock::test {
namespace {

constexpr float kDt = 1.0f / 60.0f;

// Level `key` with its game object `game` activated by hand after a second of play.
std::unique_ptr<SceneHarness> openGame(LevelSceneCopy& copy, int key, const std::string& game) {
    auto h = copy.start(key);
    h->frames(60, kDt);
    h->object(game).setActive(true);
    return h;
}

TEST(ProgressExample, TheLabelRoundsToWholeSecondsAndNeverShowsMinusZero) {
    const struct {
        float timer;
        const char* text;
    } cases[] = {{15.0f, "Time Left: 15 s"}, {14.4f, "Time Left: 14 s"}, {0.51f, "Time Left: 1 s"},
                 {0.49f, "Time Left: 0 s"},  {0.0f, "Time Left: 0 s"},   {-0.00025f, "Time Left: 0 s"}};
    for (const auto& c : cases)
        EXPECT_EQ(progressexample::label(c.timer), c.text) << c.timer;
}

TEST(ProgressExample, AFillOfExactlyPointNineEightAfterTheDrainIsNotEnough) {
    const float drain = kDt / progressexample::kDrainDivisor + progressexample::kDrainPerFrame;
    // The fill that drains to exactly 0.98 in one frame, and the next float above it.
    float exact = 0.98f + drain;
    while (exact - drain > 0.98f)
        exact = std::nextafter(exact, 0.0f);
    while (exact - drain < 0.98f)
        exact = std::nextafter(exact, 1.0f);
    ASSERT_EQ(exact - drain, 0.98f);
    float above = exact;
    while (above - drain <= 0.98f)
        above = std::nextafter(above, 1.0f);

    for (const auto& [fill, wins] : {std::pair{exact, false}, std::pair{above, true}}) {
        SCOPED_TRACE(fill);
        LevelSceneCopy copy(practiceScenes());
        auto h = openGame(copy, 16, "/TroughPump");
        h->frames(1, kDt); // the bar's first frame
        auto& bar = h->component<progressexample>("/TroughPump");
        h->component<Image>("/TroughPump/WaterBar").setFillAmount(fill);
        h->frames(1, kDt);
        EXPECT_EQ(bar.lvlComplete, wins);
        EXPECT_EQ(h->object("/Level05/EventCamera").activeSelf(), wins);
    }
}

TEST(ShapesQuiz, ControlsShownByAnotherBehaviourAreHiddenAgainNextFrame) {
    for (bool keepHidden : {true, false}) {
        SCOPED_TRACE(keepHidden);
        LevelSceneCopy copy(practiceScenes());
        copy.component("main_scene/game_quiz.json", "ShapesQuiz", "shapesQuiz")["ControlActiveBool"] =
            keepHidden;
        auto h = openGame(copy, 13, "/ShapesQuiz");
        h->frames(1, kDt);
        h->component<Canvas>("/VehicleCanvas").setEnabled(true);
        h->object("/HUD/Minimap").setActive(true);
        h->frames(1, kDt);
        EXPECT_FALSE(h->component<Canvas>("/VehicleCanvas").enabled()); // the HUD manager hides it too
        EXPECT_EQ(h->object("/HUD/Minimap").activeSelf(), !keepHidden);
    }
}

// A seed whose first five shape draws are all the same, found by trying seeds in order.
std::uint64_t seedRepeatingFiveTimes() {
    for (std::uint64_t seed = 1;; ++seed) {
        Random r(seed);
        const int first = r.range(1, 6);
        bool same = true;
        for (int i = 1; i < shapesQuiz::kRedraws && same; ++i)
            same = r.range(1, 6) == first;
        if (same) return seed;
    }
}

TEST(ShapesQuiz, ALaterQuestionRedrawsUpToFiveTimesAwayFromTheLastShape) {
    const std::uint64_t repeating = seedRepeatingFiveTimes();
    for (std::uint64_t seed : {std::uint64_t{1}, repeating}) {
        SCOPED_TRACE(seed);
        LevelSceneCopy copy(practiceScenes());
        auto h = openGame(copy, 13, "/ShapesQuiz");
        h->frames(1, kDt);
        auto& quiz = h->component<shapesQuiz>("/ShapesQuiz");
        // The draws the question will see: the last shape is taken to be the first of them.
        Random expected(seed);
        std::vector<int> draws;
        for (int i = 0; i < shapesQuiz::kRedraws + 1; ++i)
            draws.push_back(expected.range(1, 6));
        h->engine().random().reseed(seed);
        quiz.p = draws[0];
        quiz.repeator = 1;
        quiz.popstart();
        std::size_t used = 1;
        while (used < shapesQuiz::kRedraws && draws[used - 1] == draws[0])
            ++used;
        EXPECT_EQ(quiz.p, draws[used - 1]);
        EXPECT_EQ(quiz.p == draws[0], seed == repeating);         // only five repeats keep the shape
        EXPECT_EQ(h->engine().random().range(1, 6), draws[used]); // no draw more than needed
        EXPECT_TRUE(quiz.picture(quiz.p)->activeSelf());
    }
}

TEST(Lvl7scr, StartsDarkWithTheHorseDancing) {
    LevelSceneCopy copy(practiceScenes());
    auto h = openGame(copy, 14, "/DanceFloor");
    h->frames(1, kDt);
    const auto& horse = h->component<AnimationController>("/DanceFloor/DancingHorse");
    EXPECT_EQ(horse.calls(), (std::vector<std::string>{"crossfade dan 0.1 5", "play dan 5"}));
    EXPECT_EQ(h->component<Lvl7scr>("/DanceFloor").lives, 3);
    EXPECT_FLOAT_EQ(h->component<Image>("/DanceFloor/Steps/Up").color.a, Lvl7scr::kDarkAlpha);
}

TEST(ForcePT, TheClosingActionIsAttachedOncePerButton) {
    LevelSceneCopy copy(practiceScenes());
    auto h = openGame(copy, 15, "/FoalWorkout");
    h->frames(1, kDt);
    auto& game = h->component<forcePT>("/FoalWorkout");
    for (int i = 0; i < 3; ++i) {
        game.circless();
        game.bellys();
    }
    const char* const buttons[] = {"SitUps", "PushUps", "Circles", "Belly"};
    const std::size_t expected[] = {0, 1, 1, 1};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(h->component<Button>(std::string("/FoalWorkout/Buttons/") + buttons[k]).listenerCount(),
                  expected[k])
            << buttons[k];
}

} // namespace
} // namespace paddock::test
