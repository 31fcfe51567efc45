// Input scripts: the line forms, their errors with FILE:LINE, and when actions apply.
#include "app/InputScript.h"

#include "platform/Engine.h"
#include "platform/ui/Button.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace paddock {
namespace {

using ::testing::HasSubstr;

TEST(InputScriptTest, ParsesEveryActionForm) {
    const auto script = InputScript::parse("# a comment\n"
                                           "0.5 click /HUD/Canvas/StartOK\n"
                                           "f3 keydown Alpha1   # trailing comment\n"
                                           "1.1 keyup Alpha1\n"
                                           "1.2 key Alpha0\n"
                                           "\n"
                                           "2 axis Vertical -1\n"
                                           "3 pointerdown /A\n"
                                           "4 pointerup /A\n"
                                           "5 move /H 10 0 5\n"
                                           "5 turn /H 0 90 0\n"
                                           "6 call /M GameManager Stamina\n"
                                           "6 call /M LevelManager TaskCompleted Drink\n",
                                           "s.txt");
    const auto& a = script.actions();
    ASSERT_EQ(a.size(), 11u);
    EXPECT_EQ(a[0].kind, InputAction::Kind::Click);
    EXPECT_EQ(a[0].line, 2);
    EXPECT_EQ(*a[0].seconds, 0.5);
    EXPECT_EQ(*a[1].frame, 3);
    EXPECT_EQ(a[4].values[0], -1.0f);
    EXPECT_EQ(a[7].values[0], 10.0f);
    EXPECT_FALSE(a[9].hasArg);
    EXPECT_TRUE(a[10].hasArg);
    EXPECT_EQ(a[10].arg, "Drink");
}

TEST(InputScriptTest, MalformedLinesNameTheFileAndLine) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"x click /A", "s.txt:1: expected a time in seconds or fN"},
        {"-1 click /A", "s.txt:1: expected a time"},
        {"fx click /A", "s.txt:1: expected a time"},
        {"1", "s.txt:1: expected an action"},
        {"1 jump", "s.txt:1: unknown action \"jump\""},
        {"1 click", "s.txt:1: expected \"TIME click"},
        {"1 click A", "s.txt:1: expected an object path starting with '/'"},
        {"1 keydown Q", "s.txt:1: unknown key \"Q\""},
        {"1 axis Sideways 1", "s.txt:1: unknown axis"},
        {"1 axis Vertical fast", "s.txt:1: expected a number"},
        {"1 move /A 1 2", "s.txt:1: expected \"TIME move"},
        {"\n\n1 move /A 1 2 z", "s.txt:3: expected a number"},
        {"1 call /A Type", "s.txt:1: expected \"TIME call"},
    };
    for (const auto& [text, message] : cases) {
        try {
            InputScript::parse(text, "s.txt");
            ADD_FAILURE() << "accepted: " << text;
        } catch (const InputScriptError& e) {
            EXPECT_THAT(e.what(), HasSubstr(message)) << text;
        }
    }
}

TEST(InputScriptTest, ActionsApplyAtTheFirstFrameAtOrAfterTheirTime) {
    Engine engine;
    SceneObject& horse = engine.world().createObject("Horse");
    auto script =
        InputScript::parse("0.05 move /Horse 1 0 0\nf2 move /Horse 2 0 0\n0.1 key Space\n", "s.txt");
    const double dt = 1.0 / 60;
    std::vector<float> xs;
    std::vector<bool> space;
    for (int f = 0; f < 8; ++f) {
        script.applyDue(engine, f, f * dt);
        xs.push_back(horse.position().x);
        space.push_back(engine.input().getKey("Space"));
        engine.frame(static_cast<float>(dt));
    }
    // 0.05 s is frame 3 at 60 fps; f2 comes first; `key` holds for one frame.
    EXPECT_EQ(xs, (std::vector<float>{0, 0, 2, 1, 1, 1, 1, 1}));
    EXPECT_EQ(space, (std::vector<bool>{false, false, false, false, false, false, true, false}));
    EXPECT_TRUE(script.finished());
}

TEST(InputScriptTest, ActionsOnMissingObjectsOrOperationsStopTheRun) {
    Engine engine;
    SceneObject& plain = engine.world().createObject("Plain");
    (void)plain;
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"0 click /Nothing", "s.txt:1: no object at the path \"/Nothing\""},
        {"0 click /Plain", "s.txt:1: the object \"/Plain\" has no Button"},
        {"0 call /Plain Button click", "has no Button"},
    };
    for (const auto& [text, message] : cases) {
        auto script = InputScript::parse(text, "s.txt");
        try {
            script.applyDue(engine, 0, 0);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const InputScriptError& e) {
            EXPECT_THAT(e.what(), HasSubstr(message));
        }
    }
}

TEST(InputScriptTest, ClicksAButtonOnlyWhenAPlayerCould) {
    Engine engine;
    SceneObject& canvas = engine.world().createObject("Canvas");
    SceneObject& ok = engine.world().createObject("OK", &canvas);
    Button& button = ok.addComponent<Button>();
    int clicks = 0;
    button.addListener([&] { ++clicks; });
    auto script =
        InputScript::parse("f0 click /Canvas/OK\nf1 click /Canvas/OK\nf2 click /Canvas/OK\n", "s.txt");
    script.applyDue(engine, 0, 0);
    EXPECT_EQ(clicks, 1);
    button.interactable = false;
    script.applyDue(engine, 1, 0);
    EXPECT_EQ(clicks, 1);
    button.interactable = true;
    ok.setActive(false);
    script.applyDue(engine, 2, 0);
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace paddock
