// The mini-games' scene checks: the shipped levels pass, and each broken contract of the quiz, dance,
// exercise and countdown bar is reported with the behaviour's object path, also by `paddock check-scenes`.
#include "level/LevelSceneCopy.h"
#include "platform/data/SceneChecks.h"

#include <gtest/gtest.h>

#include <functional>

namespace paddock::test {
namespace {

// Each test edits the JSON of a copy of the level scenes, starts it and gathers the scene checks'
// lines about the four mini-game behaviours. Lines about other classes are dropped, so the lists
// compared hold nothing else. The edit comes before the start, because the checks run on the world
// built from the copy. The last test sends such a copy through the command instead.
std::vector<std::string> miniGameProblems(LevelSceneCopy& copy) {
    auto h = copy.start(0);
    std::vector<std::string> mine;
    // The dot after each class name ties the match to a field of that class, as in
    // "shapesQuiz.GM".
    for (const std::string& line : SceneChecks::run(h->engine().world()))
        for (const char* cls : {"shapesQuiz.", "Lvl7scr.", "forcePT.", "progressexample."})
            if (line.find(cls) != std::string::npos) mine.push_back(line);
    return mine;
}

const std::string kQuizFile = "main_scene/game_quiz.json";
const std::string kDanceFile = "main_scene/game_dance.json";
const std::string kWorkoutFile = "main_scene/game_workout.json";
const std::string kTroughFile = "main_scene/game_trough.json";

// This and the next three helpers return references into the copy, so erasing or assigning through
// them changes what is later started or written.
Json& quiz(LevelSceneCopy& c) {
    return c.component(kQuizFile, "ShapesQuiz", "shapesQuiz");
}
Json& dance(LevelSceneCopy& c) {
    return c.component(kDanceFile, "DanceFloor", "Lvl7scr");
}
Json& exercise(LevelSceneCopy& c) {
    return c.component(kWorkoutFile, "FoalWorkout", "forcePT");
}
Json& bar(LevelSceneCopy& c) {
    return c.component(kTroughFile, "TroughPump", "progressexample");
}

TEST(MiniGameChecks, ShippedLevelsHaveNoProblems) {
    LevelSceneCopy copy;
    EXPECT_EQ(miniGameProblems(copy), std::vector<std::string>{});
}

TEST(MiniGameChecks, EachBrokenContractNamesTheObject) {
    const struct {
        // The whole line as reported: object path, class and field, then the complaint.
        const char* expected;
        std::function<void(LevelSceneCopy&)> breakIt;
    } cases[] = {
        {"/ShapesQuiz: shapesQuiz.HexagonBtn /ShapesQuiz/QuizPanel/Pictures/Hexagon has no Image with a "
         "sprite",
         [](LevelSceneCopy& c) { c.component(kQuizFile, "Hexagon", "Image").erase("sprite"); }},
        {"/ShapesQuiz: shapesQuiz.TriangleColor is bound to no button",
         [](LevelSceneCopy& c) { c.component(kQuizFile, "Green", "Button")["onClick"] = Json::array(); }},
        {"/ShapesQuiz: shapesQuiz.GM is not set", [](LevelSceneCopy& c) { quiz(c).erase("GM"); }},
        {"/DanceFloor: Lvl7scr.buttons has 3 entries, not 4",
         [](LevelSceneCopy& c) { dance(c)["buttons"].erase(3); }},
        {"/DanceFloor: Lvl7scr.buttons[2] /DanceFloor/Steps/Down does not call dance2",
         [](LevelSceneCopy& c) {
             // The button stays bound, but to another step's method. Indexes start at 0, so
             // buttons[2] is the one that must call dance2.
             c.component(kDanceFile, "Down", "Button")["onClick"][0]["call"] = "dance1";
         }},
        {"/DanceFloor: Lvl7scr.playeranimator on /DanceFloor/DancingHorse has no state \"dan\"",
         [](LevelSceneCopy& c) {
             // Replaces the whole list, leaving H_Idle as the one state, so "dan" cannot be found.
             c.component(kDanceFile, "DancingHorse", "AnimationController")["states"] =
                 Json::array({"H_Idle"});
         }},
        {"/FoalWorkout: forcePT.anim[1] on /FoalWorkout/Exercisers/Foal1 has no trigger \"Belly\"",
         [](LevelSceneCopy& c) {
             // The parameters are keyed by name; this takes one trigger from a single foal, and
             // the report must give that foal's index, 1.
             c.component(kWorkoutFile, "Foal1", "AnimationController")["parameters"].erase("Belly");
         }},
        {"/FoalWorkout: forcePT.anim names no exerciser",
         [](LevelSceneCopy& c) { exercise(c)["anim"] = Json::array(); }},
        {"/FoalWorkout: forcePT.btns[3] /FoalWorkout/Buttons/Belly does not call bellys",
         [](LevelSceneCopy& c) {
             // As with the dance steps, a call to the wrong exercise must be reported, not just a
             // missing one.
             c.component(kWorkoutFile, "Belly", "Button")["onClick"][0]["call"] = "circless";
         }},
        {"/TroughPump: progressexample.mask is not set", [](LevelSceneCopy& c) { bar(c).erase("mask"); }},
        {"/TroughPump: progressexample.progressBarMaskValue is bound to no button",
         [](LevelSceneCopy& c) { c.component(kTroughFile, "Tap", "Button")["onClick"] = Json::array(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        // A fresh copy for each case keeps the breaks from adding up.
        LevelSceneCopy copy;
        c.breakIt(copy);
        // Comparing whole lists also fails on an extra line, so one break must give exactly one
        // report.
        EXPECT_EQ(miniGameProblems(copy), std::vector<std::string>{c.expected});
    }
}

TEST(MiniGameChecks, CheckScenesReportsTheBrokenGame) {
    LevelSceneCopy copy;
    dance(copy).erase("playeranimator");
    const RunResult run = runCheckScenes(copy.write());
    // The command's error text holds more than the bare line, so the line is searched for within
    // it.
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.errors.find("/DanceFloor: Lvl7scr.playeranimator is not set"), std::string::npos)
        << run.errors << run.out;
}

} // namespace
} // namespace paddock::test
