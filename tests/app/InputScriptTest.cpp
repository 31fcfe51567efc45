// Input scripts: the line forms, their errors with FILE:LINE, and when actions apply.
#include "app/InputScript.h"

#include "platform/Engine.h"
#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"
#include "platform/core/BoundedText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PopupPanel.h"
#include "platform/ui/RectTransform.h"
#include "support/Harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

namespace paddock {
namespace {

using ::testing::HasSubstr;

// Parsing needs no engine: the paths, components and operations named here are only stored as text
// and are looked up when an action is applied.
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
                                           "6 call /M LevelManager TaskCompleted Drink\n"
                                           "7 focus lost\n"
                                           "8 focus gained\n"
                                           "9 tap 640 360.5\n",
                                           "s.txt");
    const auto& a = script.actions();
    // The comment line and the blank line yield no action, leaving 14. The assertion also guards
    // the indexes up to 13 used below.
    ASSERT_EQ(a.size(), 14u);
    EXPECT_EQ(a[0].kind, InputAction::Kind::Click);
    EXPECT_EQ(a[0].line, 2);
    EXPECT_EQ(*a[0].seconds, 0.5);
    // A time is held either as seconds or as a frame number: "0.5" fills seconds, while "f3" fills
    // frame.
    EXPECT_EQ(*a[1].frame, 3);
    EXPECT_EQ(a[4].values[0], -1.0f);
    EXPECT_EQ(a[7].values[0], 10.0f);
    // hasArg tells a call without an argument from one that has it: Stamina ends its line, while
    // TaskCompleted is followed by Drink.
    EXPECT_FALSE(a[9].hasArg);
    EXPECT_TRUE(a[10].hasArg);
    EXPECT_EQ(a[10].arg, "Drink");
    EXPECT_EQ(a[11].kind, InputAction::Kind::Focus);
    EXPECT_FALSE(a[11].focused);
    EXPECT_TRUE(a[12].focused);
    EXPECT_EQ(a[13].kind, InputAction::Kind::Tap);
    EXPECT_EQ(a[13].values[0], 640.0f);
    EXPECT_EQ(a[13].values[1], 360.5f);
}

// Focus is read after applyDue and before the frame runs, so a change shows in the same turn as
// its action.
TEST(InputScriptTest, FocusActionsTellTheEngine) {
    Engine engine;
    auto script = InputScript::parse("f1 focus lost\nf3 focus gained\n", "s.txt");
    std::vector<bool> focused;
    for (int f = 0; f < 4; ++f) {
        script.applyDue(engine, f, f / 60.0);
        focused.push_back(engine.focused());
        engine.frame(1.0f / 60);
    }
    // Lost at frame 1, still lost at frame 2, when no action is due, and regained at frame 3.
    EXPECT_EQ(focused, (std::vector<bool>{true, false, false, true}));
}

// These mistakes are found while the text is read, before any action can touch an engine.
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
        {"1 focus", "s.txt:1: expected \"TIME focus lost|gained\""},
        {"1 focus away", "s.txt:1: expected lost or gained, found \"away\""},
        {"1 tap 640", "s.txt:1: expected \"TIME tap X Y\""},
        {"1 tap /A", "s.txt:1: expected \"TIME tap X Y\""},
        {"1 tap 1281 10",
         "s.txt:1: expected a point of the 1280x720 screen (X 0 to 1280, Y 0 to 720), found \"1281\""},
        {"1 tap 10 -1", "s.txt:1: expected a point of the 1280x720 screen"},
        {"nan click /A", "s.txt:1: expected a time in seconds"},
        {"1e3 click /A", "s.txt:1: expected a time in seconds"},
        {"99999999 click /A", "s.txt:1: expected a time in seconds or fN (seconds up to 16000000"},
        {"f9007199254740993 click /A", "N up to 1000000000), found \"f9007199254740993\""},
        {"f-1 click /A", "s.txt:1: expected a time"},
        {"f+1 click /A", "s.txt:1: expected a time"},
        {"1 axis Vertical inf", "s.txt:1: expected a number"},
        {"1 axis Vertical 0x1", "s.txt:1: expected a number"},
        {"1 move /A 1 2 1e40", "s.txt:1: expected a number (plain decimal), found \"1e40\""},
        {"1 move /A 1 2 99999999999", "s.txt:1: expected a number"},
        {"1 jump\x1b[2J", "unknown action \"jump\\u001b[2J\""},
        {"1 keydown " + std::string(1000, 'K'), "unknown key \"KKKKK"},
    };
    for (const auto& [text, message] : cases) {
        try {
            InputScript::parse(text, "s.txt");
            // Reached only when parse returns without throwing. The failure is not fatal, so the
            // remaining rows still run.
            ADD_FAILURE() << "accepted: " << text;
        } catch (const InputScriptError& e) {
            const std::string what = e.what();
            EXPECT_THAT(what, HasSubstr(message)) << text;
            EXPECT_EQ(what.find('\x1b'), std::string::npos) << "control bytes are escaped";
            // The row with a key name of 1000 letters K would exceed this if the word were echoed
            // whole.
            EXPECT_LT(what.size(), 300u) << "long words are cut";
        }
    }
}

// A behaviour with operations that take an int and a float, for call actions.
class CallProbe : public Behaviour {
public:
    // The name by which a script's call line picks this component, as in "call /P CallProbe
    // setCount 5".
    static constexpr const char* className = "CallProbe";
    // Ties the operation names used in scripts to the methods. One takes an int and the other a
    // float, so the two argument checks can be told apart by their messages.
    static void describe(ClassBuilder<CallProbe>& c) {
        c.op("setCount", &CallProbe::setCount, "an int argument");
        c.op("setWeight", &CallProbe::setWeight, "a float argument");
    }
    void setCount(int n) { count = n; }
    void setWeight(float w) { weight = w; }
    // The two fields keep the last value delivered, letting the test see what reached the methods
    // after conversion from text.
    int count = 0;
    float weight = 0;
};

// An argument's form depends on the operation it is meant for, so these lines parse cleanly and
// fail only in applyDue. That is why parse stands outside the try block.
TEST(InputScriptTest, CallArgumentsAreCheckedForFormAndRange) {
    Engine engine;
    CallProbe& probe = engine.world().createObject("P").addComponent<CallProbe>();
    // The first two rows lie one step beyond the int range on each side: 2147483648 is INT_MAX + 1
    // and -2147483649 is INT_MIN - 1.
    const std::vector<std::pair<std::string, std::string>> bad = {
        {"0 call /P CallProbe setCount 2147483648",
         "expected a whole number in int range, found \"2147483648\""},
        {"0 call /P CallProbe setCount -2147483649", "expected a whole number in int range"},
        {"0 call /P CallProbe setCount 1e3", "expected a whole number in int range"},
        {"0 call /P CallProbe setCount 0x10", "expected a whole number in int range"},
        {"0 call /P CallProbe setWeight nan", "expected a number (plain decimal), found \"nan\""},
    };
    for (const auto& [text, message] : bad) {
        // A new script for each row, so no progress carries over from the one that threw.
        auto script = InputScript::parse(text, "s.txt");
        try {
            script.applyDue(engine, 0, 0);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const InputScriptError& e) {
            EXPECT_THAT(e.what(), HasSubstr("s.txt:1: " + message));
        }
    }
    auto good = InputScript::parse(
        "0 call /P CallProbe setCount -2147483648\n0 call /P CallProbe setWeight 2.5\n", "s.txt");
    // Both lines are due at time 0, and a single call applies them both.
    good.applyDue(engine, 0, 0);
    EXPECT_EQ(probe.count, INT_MIN);
    EXPECT_EQ(probe.weight, 2.5f);
}

// Checks on the file and its bytes come before any line is parsed, and they too are reported as
// InputScriptError.
TEST(InputScriptTest, OnlyARegularUtf8FileOfBoundedSizeIsRead) {
    test::TempDir dir;
    // Byte positions count from 0: "0 key W" and its newline fill bytes 0 to 7, so the NUL is at
    // 8. The explicit length 10 is needed because a string built from the bare literal would end
    // at that NUL. In the Latin-1 row, 13 valid bytes precede the bad one. The huge file is a
    // single byte over the limit.
    const std::vector<std::pair<std::filesystem::path, std::string>> cases = {
        {dir.path(), "cannot read the input script (a folder, not a file)"},
        {dir.path() / "missing.txt", "cannot read the input script (missing)"},
        {dir.write("nul.txt", std::string("0 key W\n\0", 10)), "a NUL byte at byte 8"},
        {dir.write("latin1.txt", "0 key W # caf\xe9\n"), "invalid UTF-8 at byte 13"},
        {dir.write("huge.txt", std::string(kMaxInputFileBytes + 1, '\n')),
         "(larger than the limit of 16 MiB)"},
        {"/dev/null", "cannot read the input script (not a regular file)"},
    };
    for (const auto& [file, message] : cases) {
        try {
            InputScript::load(file);
            ADD_FAILURE() << "accepted: " << file;
        } catch (const InputScriptError& e) {
            EXPECT_THAT(e.what(), HasSubstr(message)) << file;
        }
    }
    // A leading UTF-8 byte order mark is skipped. Left in place, it would join the first word and
    // "0" would no longer read as a time. The literal is split so that the digit 0 is not taken
    // into the last hex escape.
    EXPECT_EQ(InputScript::load(dir.write("bom.txt", "\xEF\xBB\xBF"
                                                     "0 key W\n"))
                  .actions()
                  .size(),
              1u);
}

TEST(InputScriptTest, ActionsApplyAtTheFirstFrameAtOrAfterTheirTime) {
    Engine engine;
    SceneObject& horse = engine.world().createObject("Horse");
    // The lines are deliberately out of time order: the move at 0.05 s is written before the one
    // at frame 2 but comes due after it. A later line must not wait for an earlier one.
    auto script =
        InputScript::parse("0.05 move /Horse 1 0 0\nf2 move /Horse 2 0 0\n0.1 key Space\n", "s.txt");
    const double dt = 1.0 / 60;
    std::vector<float> xs;
    std::vector<bool> space;
    for (int f = 0; f < 8; ++f) {
        // Time is computed as f * dt rather than summed, which avoids rounding errors building up
        // from frame to frame.
        script.applyDue(engine, f, f * dt);
        // Position and key are sampled between applyDue and engine.frame, so each entry shows what
        // that frame would see.
        xs.push_back(horse.position().x);
        space.push_back(engine.input().getKey("Space"));
        engine.frame(static_cast<float>(dt));
    }
    // 0.05 s is frame 3 at 60 fps; f2 comes first; `key` holds for one frame.
    EXPECT_EQ(xs, (std::vector<float>{0, 0, 2, 1, 1, 1, 1, 1}));
    // 0.1 s falls on frame 6 at 60 fps. The key reads as down there and is up again at frame 7
    // without a keyup line.
    EXPECT_EQ(space, (std::vector<bool>{false, false, false, false, false, false, true, false}));
    EXPECT_TRUE(script.finished());
}

// The text is well formed in every row, so the error can only come from looking up the target when
// the action is applied. It still carries the script's file and line.
TEST(InputScriptTest, ActionsOnMissingObjectsOrOperationsStopTheRun) {
    Engine engine;
    // Exists so that its path resolves and the lookup fails on the missing Button instead.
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

// A click on a button that cannot be pressed is quietly ignored, unlike a click on a missing
// object or one without a Button, which throws.
TEST(InputScriptTest, ClicksAButtonOnlyWhenAPlayerCould) {
    Engine engine;
    SceneObject& canvas = engine.world().createObject("Canvas");
    SceneObject& ok = engine.world().createObject("OK", &canvas);
    Button& button = ok.addComponent<Button>();
    int clicks = 0;
    button.addListener([&] { ++clicks; });
    // Each action has its own frame, so the button's state can be changed between the applyDue
    // calls. The seconds passed stay 0 because only frame numbers matter here.
    auto script =
        InputScript::parse("f0 click /Canvas/OK\nf1 click /Canvas/OK\nf2 click /Canvas/OK\n", "s.txt");
    script.applyDue(engine, 0, 0);
    EXPECT_EQ(clicks, 1);
    button.interactable = false;
    script.applyDue(engine, 1, 0);
    EXPECT_EQ(clicks, 1);
    // Made interactable again so that being inactive is the only reason left for the third click
    // to do nothing.
    button.interactable = true;
    ok.setActive(false);
    script.applyDue(engine, 2, 0);
    EXPECT_EQ(clicks, 1);
}

// A tap goes through the layout's hit test at its point of a 1280x720 screen: pointer down, up and a
// click on the button there, nothing where no button is or beneath a popup.
TEST(InputScriptTest, ATapPressesWhatThePointReaches) {
    Engine engine;
    SceneObject& canvas = engine.world().createObject("Canvas");
    canvas.addComponent<Canvas>();
    SceneObject& ok = engine.world().createObject("OK", &canvas);
    RectTransform& rt = ok.addComponent<RectTransform>();
    // Centred on the 1280x720 screen: 640 plus and minus 100 across, 360 plus and minus 50 down.
    // The tap at 560, 320 falls inside.
    rt.size = {200, 100}; // 540..740 x 310..410 of the screen
    Button& button = ok.addComponent<Button>();
    std::vector<std::string> heard;
    button.addListener([&] { heard.push_back("click"); });
    SceneObject& popup = engine.world().createObject("Popup", &canvas);
    // Its left edge at 590 is 30 to the right of the tap. The popup must therefore block the
    // button even where its own rectangle does not cover the point.
    popup.addComponent<RectTransform>().size = {100, 100}; // 590..690: the tap's point is beside it
    popup.addComponent<Image>();
    popup.addComponent<PopupPanel>();
    popup.setActive(false);
    // The first and third taps share a point, so the popup's state is all that differs between
    // them.
    auto script = InputScript::parse("f0 tap 560 320\nf1 tap 100 100\nf2 tap 560 320\n", "s.txt");
    script.applyDue(engine, 0, 0);
    EXPECT_EQ(heard, std::vector<std::string>{"click"});
    // The point 100, 100 is outside the button, and a tap that reaches nothing is no error.
    script.applyDue(engine, 1, 0);
    EXPECT_EQ(heard.size(), 1u) << "no button there";
    popup.setActive(true);
    script.applyDue(engine, 2, 0);
    EXPECT_EQ(heard.size(), 1u) << "beneath a popup";
}

} // namespace
} // namespace paddock
