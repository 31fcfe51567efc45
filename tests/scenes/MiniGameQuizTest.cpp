// The shapes and colours quiz played in its level: two questions answered right win it once, a second
// wrong answer in one step fails it, one wrong answer per step is forgiven, and the square is always
// wrong; the board closes once the level is decided. The questions come from the run's seeded random
// source; the test draws them the same way.
#include "frontend/MiniGameRun.h"
#include "platform/core/Random.h"
#include "support/FrameRates.h"

#include <gtest/gtest.h>

namespace paddock::test {
namespace {

constexpr int kLevel = 13; // the quiz's practice level
const std::string kPanel = "/ShapesQuiz/QuizPanel";

// Shape number 1 to 5 as the quiz draws it: picture, shape button, colour button.
struct Shape {
    const char* name;
    const char* colour;
};
constexpr Shape kShapes[] = {{"Circle", "Red"},
                             {"Hexagon", "Orange"},
                             {"Pentagon", "Purple"},
                             {"Rectangle", "Blue"},
                             {"Triangle", "Green"}};
constexpr Shape kSquare = {"Square", "Yellow"}; // never asked, always wrong

// The two questions of a run with seed 1: one draw, then up to five draws away from the first.
std::pair<int, int> questions() {
    Random random(1);
    const int first = random.range(1, 6);
    int second = first;
    for (int i = 0; i < 5 && second == first; ++i)
        second = random.range(1, 6);
    return {first, second};
}

std::string shapeButton(const Shape& s) {
    return kPanel + "/ShapePanel/" + s.name;
}
std::string colourButton(const Shape& s) {
    return kPanel + "/ColorPanel/" + s.colour;
}
std::string picture(const Shape& s) {
    return kPanel + "/Pictures/" + s.name;
}
const Shape& asked(int p) {
    return kShapes[p - 1];
}

// The game opens at 8 s; the quiz starts at 9 s and the answers follow a second apart from 10 s.
std::string quiz(const std::vector<std::string>& answers) {
    std::vector<std::pair<double, std::string>> at = {{9.0, kPanel + "/StartQuiz"}};
    for (std::size_t i = 0; i < answers.size(); ++i)
        at.emplace_back(10.0 + static_cast<double>(i), answers[i]);
    return std::string(kOpenGame) + clicks(at);
}

class MiniGameQuizScene : public FrameRateTest {};

TEST_P(MiniGameQuizScene, TwoRightQuestionsWinOnce) {
    const auto [first, second] = questions();
    ASSERT_NE(first, second) << "seed 1 repeats its shape five times";
    // After the win two wrong taps on the shape answers must not fail the level.
    const std::string script =
        quiz({shapeButton(asked(first)), colourButton(asked(first)), shapeButton(asked(second)),
              colourButton(asked(second)), shapeButton(kSquare), shapeButton(kSquare)});
    const MiniGameRun run = runMiniGame(kLevel, fps(), script, 17.0);
    ASSERT_TRUE(run.ok()) << run.result.errors;
    EXPECT_EQ(run.field("/ShapesQuiz", "shapesQuiz", "p"), second);
    EXPECT_EQ(run.field("/ShapesQuiz", "shapesQuiz", "repeator"), 2);
    EXPECT_EQ(run.successes(), 1);
    EXPECT_EQ(run.failures(), 0);
    EXPECT_EQ(run.store("openlevel"), kLevel + 1);
    EXPECT_TRUE(run.active(picture(asked(second)))); // the last picture stays
    EXPECT_FALSE(run.active(picture(asked(first))));
    EXPECT_TRUE(run.active("/PopCanvas/LevelUpPopup"));
    EXPECT_FALSE(run.boardOpen("/ShapesQuiz"));
    // The controls the start button showed stay hidden while the quiz runs.
    EXPECT_FALSE(run.field("/PlayerControls", "Canvas", "enabled").get<bool>());
    EXPECT_FALSE(run.active("/HUD/Minimap"));
}

TEST_P(MiniGameQuizScene, ASecondWrongShapeFailsAtTheSecondTap) {
    const std::string script = quiz({shapeButton(kSquare), shapeButton(kSquare)});
    const MiniGameRun warned = runMiniGame(kLevel, fps(), script, 10.5);
    ASSERT_TRUE(warned.ok()) << warned.result.errors;
    EXPECT_TRUE(warned.active(kPanel + "/MessagePanel"));
    EXPECT_EQ(warned.field("/ShapesQuiz", "shapesQuiz", "CounterShape"), 1);
    EXPECT_EQ(warned.failures(), 0);
    EXPECT_TRUE(warned.boardOpen("/ShapesQuiz"));

    const MiniGameRun failed = runMiniGame(kLevel, fps(), script, 11.5);
    EXPECT_EQ(failed.failures(), 1);
    EXPECT_EQ(failed.successes(), 0);
    EXPECT_FALSE(failed.active(kPanel));
    EXPECT_FALSE(failed.boardOpen("/ShapesQuiz"));
    EXPECT_EQ(failed.store("openlevel"), -1);
}

TEST_P(MiniGameQuizScene, OneWrongAnswerPerStepIsForgiven) {
    const auto [first, second] = questions();
    struct Case {
        const char* what;
        std::vector<std::string> answers;
        int failures;
        int repeator;
    };
    const Case cases[] = {
        {"wrong then right in both steps goes on to question two",
         {shapeButton(kSquare), shapeButton(asked(first)), colourButton(kSquare), colourButton(asked(first))},
         0,
         2},
        {"a wrong shape and a wrong colour in one question do not fail",
         {shapeButton(kSquare), shapeButton(asked(first)), colourButton(kSquare)},
         0,
         1},
        {"a second wrong colour fails",
         {shapeButton(asked(first)), colourButton(kSquare), colourButton(kSquare)},
         1,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MiniGameRun run = runMiniGame(kLevel, fps(), quiz(c.answers), 10.5 + c.answers.size());
        ASSERT_TRUE(run.ok()) << run.result.errors;
        EXPECT_EQ(run.failures(), c.failures);
        EXPECT_EQ(run.successes(), 0);
        EXPECT_EQ(run.field("/ShapesQuiz", "shapesQuiz", "repeator"), c.repeator);
        if (c.repeator == 2) {
            EXPECT_EQ(run.field("/ShapesQuiz", "shapesQuiz", "CounterShape"), 0);
            EXPECT_EQ(run.field("/ShapesQuiz", "shapesQuiz", "CounterColor"), 0);
            EXPECT_TRUE(run.active(picture(asked(second))));
            EXPECT_FALSE(run.active(picture(asked(first))));
            EXPECT_TRUE(run.active(kPanel + "/ShapeAsk"));
        }
    }
}

PADDOCK_FRAME_RATE_TABLE(MiniGameQuizScene);

} // namespace
} // namespace paddock::test
