// The engine's rule for a held level: while an object with an enabled PopupPanel that suspends the
// level is active in the hierarchy, or the window is out of focus, the level's updates, fixed steps,
// sequences and named calls wait and its clock stands, so they resume exactly as late as the hold lasted;
// the keep-alive objects go on, removals still happen, and the time scale is left as it was.
#include "platform/Engine.h"
#include "platform/behaviour/ClassBuilder.h"
#include "platform/ui/PopupPanel.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace paddock {
namespace {

using test::Lines;
using ::testing::ElementsAre;

// Starts a 1 s wait and a 1 s named call, and counts its updates and fixed steps.
class Waiter : public Behaviour {
public:
    static constexpr const char* className = "Waiter";
    static void describe(ClassBuilder<Waiter>& c) {
        c.op("Called", &Waiter::Called, "records the named call");
    }

    Lines* log = nullptr;
    int updates = 0;
    int steps = 0;

    void note(const std::string& what) {
        if (log) log->push_back(std::to_string(engine().time().frameCount()) + " " + what);
    }
    void start() override {
        startSequence(waitASecond());
        invoke("Called", 1.0f);
    }
    void update() override { ++updates; }
    void fixedUpdate() override { ++steps; }
    void Called() { note("called"); }
    Sequence waitASecond() {
        co_await seconds(1.0f);
        note("waited");
    }
};

struct Level : test::EngineFixture {
    SceneObject& waiterObject = engine.world().createObject("Waiter");
    Waiter& waiter = withLog(waiterObject.addComponent<Waiter>());
    SceneObject& popup = makePopup();
    SceneObject& kept = engine.world().createObject("Kept");
    Waiter& keptWaiter = withLog(kept.addComponent<Waiter>());

    Level() { engine.world().keepAlive(kept); }
    Waiter& withLog(Waiter& w) {
        w.log = &log;
        return w;
    }
    SceneObject& makePopup() {
        SceneObject& o = engine.world().createObject("Popup");
        o.addComponent<PopupPanel>().suspendsLevel = true;
        o.setActive(false);
        return o;
    }
};

// Frames of 1/50 s: the waits end in frame 50 (the 51st) without a hold.
constexpr float kDt = 0.02f;

TEST(LevelHoldFrameTest, WhatHoldsTheLevel) {
    struct Case {
        const char* name;
        std::function<void(Level&)> hold, release;
        int lateBy; // frames
    };
    const Case cases[] = {
        {"nothing", [](Level&) {}, [](Level&) {}, 0},
        {"the popup shown", [](Level& l) { l.popup.setActive(true); },
         [](Level& l) { l.popup.setActive(false); }, 30},
        {"the window out of focus", [](Level& l) { l.engine.setFocused(false); },
         [](Level& l) { l.engine.setFocused(true); }, 30},
        {"a popup that does not suspend",
         [](Level& l) {
             l.popup.getComponent<PopupPanel>()->suspendsLevel = false;
             l.popup.setActive(true);
         },
         [](Level& l) { l.popup.setActive(false); }, 0},
        {"a disabled panel",
         [](Level& l) {
             l.popup.getComponent<PopupPanel>()->setEnabled(false);
             l.popup.setActive(true);
         },
         [](Level& l) { l.popup.setActive(false); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Level l;
        l.keptWaiter.log = nullptr; // only the level's waiter is logged here
        l.frames(20, kDt);
        c.hold(l);
        l.frames(30, kDt);
        c.release(l);
        l.frames(60, kDt);
        const std::string at = std::to_string(50 + c.lateBy);
        EXPECT_THAT(l.log, ElementsAre(at + " waited", at + " called"));
        EXPECT_EQ(l.waiter.updates, 110 - c.lateBy);
        EXPECT_EQ(l.waiter.steps, 110 - c.lateBy);
        EXPECT_EQ(l.engine.time().timeScale(), 1);
        EXPECT_NEAR(l.engine.time().time(), (110 - c.lateBy) * kDt, 1e-4);
    }
}

TEST(LevelHoldFrameTest, KeepAliveObjectsGoOnAndRemovalsHappen) {
    Level l;
    l.keptWaiter.log = nullptr;
    l.frames(1, kDt);
    l.popup.setActive(true);
    SceneObject& spare = l.engine.world().createObject("Spare");
    l.engine.world().remove(spare);
    l.frames(10, kDt);
    EXPECT_TRUE(l.engine.levelHeld());
    EXPECT_EQ(l.waiter.updates, 1);
    EXPECT_EQ(l.keptWaiter.updates, 11);
    EXPECT_EQ(l.keptWaiter.steps, 1) << "no physics step while held, not even the kept objects'";
    EXPECT_EQ(l.engine.world().find("/Spare"), nullptr);
}

TEST(LevelHoldFrameTest, ABehaviourActivatedWhileHeldStartsWhenTheLevelGoesOn) {
    Level l;
    l.frames(1, kDt);
    l.popup.setActive(true);
    SceneObject& late = l.engine.world().createObject("Late");
    Waiter& lateWaiter = l.withLog(late.addComponent<Waiter>());
    l.frames(10, kDt);
    EXPECT_FALSE(lateWaiter.started());
    l.popup.setActive(false);
    l.frames(1, kDt);
    EXPECT_TRUE(lateWaiter.started());
    EXPECT_EQ(lateWaiter.updates, 1);
}

} // namespace
} // namespace paddock
