// Button clicks as the menus and the HUD rely on them: the designer's bindings run first, in order, then
// the listeners game code added; a button the player could not press does nothing.
#include "platform/ui/Button.h"
#include "platform/Engine.h"
#include "platform/behaviour/ClassBuilder.h"
#include "platform/ui/Canvas.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace paddock {
namespace {

using test::Lines;
using ::testing::ElementsAre;

// Buttons are clicked on a small menu and the order of the calls they cause is read from a shared
// log. Panel is the target: its operations are registered by name, bindings call them by that
// name, and each writes one line. Screen builds the usual setup, a button below a panel below a
// canvas, with three click bindings, two listeners and one binding for each pointer event. A test
// changes some state, presses the button and compares both the returned flag and the log.
class Panel : public Behaviour {
public:
    static constexpr const char* className = "Panel";
    static void describe(ClassBuilder<Panel>& c) {
        c.op("Show", &Panel::Show, "no argument");
        c.op("Pick", &Panel::Pick, "an int");
        c.op("Volume", &Panel::Volume, "a float");
    }
    // Not owned, and must be set before an operation runs, since each one writes through it.
    Lines* log = nullptr;
    // Runs in the middle of a click, after "Show" is logged, so a test can change the button while
    // its bindings are still being worked through.
    std::function<void()> onShow;
    void Show() {
        log->push_back("Show");
        if (onShow) onShow();
    }
    void Pick(int i) { log->push_back("Pick " + std::to_string(i)); }
    void Volume(float v) { log->push_back("Volume " + std::to_string(v)); }
};

// /Canvas/Menu/Start with a Panel on /Canvas/Menu.
struct Screen {
    // Declared before the engine so that it is destroyed after it: the panel points to this log
    // and the listeners write to it.
    Lines log;
    Engine engine;
    SceneObject& canvasObject = engine.world().createObject("Canvas");
    Canvas& canvas = canvasObject.addComponent<Canvas>();
    SceneObject& menu = engine.world().createObject("Menu", &canvasObject);
    SceneObject& start = engine.world().createObject("Start", &menu);
    Panel& panel = menu.addComponent<Panel>();
    Button& button = start.addComponent<Button>();
    Screen() {
        panel.log = &log;
        // Volume takes a float but is given the int 3, which is converted and logged as "Volume
        // 3.000000".
        button.onClick = {{&panel, "Show", {}}, {&panel, "Pick", 2}, {&panel, "Volume", 3}};
        // The listeners capture this Screen, so it has to stay where it was built.
        button.addListener([this] { log.push_back("listener 1"); });
        button.addListener([this] { log.push_back("listener 2"); });
        button.onPointerDown = {{&panel, "Pick", 10}};
        button.onPointerUp = {{&panel, "Pick", 11}};
    }
};

TEST(ButtonTest, AClickRunsTheBindingsThenTheListenersInOrder) {
    Screen s;
    EXPECT_TRUE(s.button.click());
    EXPECT_THAT(s.log, ElementsAre("Show", "Pick 2", "Volume 3.000000", "listener 1", "listener 2"));
    s.log.clear();
    EXPECT_TRUE(s.button.pointerDown());
    EXPECT_TRUE(s.button.pointerUp());
    EXPECT_THAT(s.log, ElementsAre("Pick 10", "Pick 11")) << "pointer bindings run alone, without listeners";
}

TEST(ButtonTest, AButtonThePlayerCannotPressDoesNothing) {
    struct Case {
        const char* name;
        std::function<void(Screen&)> change;
        bool pressable;
    };
    // Being inactive counts through the parents, and so does a disabled canvas, on the button
    // itself or above it. A canvas in another branch has no say, nor has the enabled state of the
    // behaviour a binding calls.
    const Case cases[] = {
        {"as built", [](Screen&) {}, true},
        {"the button's object inactive", [](Screen& s) { s.start.setActive(false); }, false},
        {"a parent inactive", [](Screen& s) { s.menu.setActive(false); }, false},
        {"not interactable", [](Screen& s) { s.button.interactable = false; }, false},
        {"the button component disabled", [](Screen& s) { s.button.setEnabled(false); }, false},
        {"the canvas above it disabled", [](Screen& s) { s.canvas.setEnabled(false); }, false},
        {"a disabled canvas on the button itself",
         [](Screen& s) { s.start.addComponent<Canvas>().setEnabled(false); }, false},
        {"a disabled canvas elsewhere",
         [](Screen& s) { s.engine.world().createObject("Other").addComponent<Canvas>().setEnabled(false); },
         true},
        {"the panel behaviour disabled: bindings still reach it",
         [](Screen& s) { s.panel.setEnabled(false); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh screen for each case, as the change would otherwise carry over into the next.
        Screen s;
        c.change(s);
        EXPECT_EQ(s.button.canBePressed(), c.pressable);
        EXPECT_EQ(s.button.click(), c.pressable);
        EXPECT_EQ(s.button.pointerDown(), c.pressable);
        EXPECT_EQ(s.button.pointerUp(), c.pressable);
        // Seven lines are three bindings and two listeners from the click, plus one binding each
        // for pointer down and up.
        EXPECT_EQ(s.log.size(), c.pressable ? 7u : 0u);
    }
}

TEST(ButtonTest, AClickFinishesWhatItStartedAndLateListenersWaitForTheNext) {
    Screen s;
    s.panel.onShow = [&s] {
        s.button.interactable = false;                                 // the first binding locks the button
        s.button.addListener([&s] { s.log.push_back("listener 3"); }); // and adds a listener
    };
    // Whether the button can be pressed is settled as the click begins, and the listeners are
    // those present then. Locking the button midway stops nothing, and listener 3 is not yet
    // called.
    EXPECT_TRUE(s.button.click());
    EXPECT_THAT(s.log, ElementsAre("Show", "Pick 2", "Volume 3.000000", "listener 1", "listener 2"));
    EXPECT_FALSE(s.button.click());
    s.button.interactable = true;
    // Without this the next click would lock the button and add yet another listener.
    s.panel.onShow = nullptr;
    s.log.clear();
    s.button.click();
    EXPECT_THAT(s.log,
                ElementsAre("Show", "Pick 2", "Volume 3.000000", "listener 1", "listener 2", "listener 3"));

    // Takes away what addListener() added; the three bindings in onClick stay.
    s.button.removeAllListeners();
    s.log.clear();
    s.button.click();
    EXPECT_THAT(s.log, ElementsAre("Show", "Pick 2", "Volume 3.000000"));
}

TEST(ButtonTest, ABindingToARemovedTargetIsSkipped) {
    Lines log;
    Engine engine;
    SceneObject& popup = engine.world().createObject("Popup");
    Panel& panel = popup.addComponent<Panel>();
    panel.log = &log;
    Button& button = engine.world().createObject("Close").addComponent<Button>();
    // The second binding names no registered operation, and the third hands a bool to Pick, which
    // wants an int: unlike int to float, that is not converted. Neither keeps the listener from
    // running.
    button.onClick = {{&panel, "Show", {}}, {&panel, "NoSuchOperation", {}}, {&panel, "Pick", true}};
    button.addListener([&log] { log.push_back("listener"); });
    button.click();
    EXPECT_THAT(log, ElementsAre("Show", "listener")) << "unknown names and wrong arguments call nothing";
    engine.world().remove(popup);
    engine.frame(0.02f);
    log.clear();
    // The click still counts as done though its bindings have lost their target.
    EXPECT_TRUE(button.click());
    EXPECT_THAT(log, ElementsAre("listener"));
}

} // namespace
} // namespace paddock
