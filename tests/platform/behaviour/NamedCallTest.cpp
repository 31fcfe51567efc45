// Named calls after a delay and repeating timers: scaled time, arguments, unknown names, and how long
// they live (on while the object is inactive, gone once it is removed or they are cancelled).
#include "platform/Engine.h"
#include "platform/behaviour/ClassBuilder.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace paddock {
namespace {

using test::EngineFixture;
using test::Lines;

using ::testing::ElementsAre;

class Caller : public Behaviour {
public:
    static constexpr const char* className = "Caller";
    // Calls are looked up by these strings, and the method's parameter decides which arguments
    // fit: Ping takes none, Count an int, Scale a float.
    static void describe(ClassBuilder<Caller>& c) {
        c.op("Ping", &Caller::Ping, "no argument");
        c.op("Count", &Caller::Count, "an int");
        c.op("Scale", &Caller::Scale, "a float");
        c.op("Tick", &Caller::Tick, "a repeating timer");
        c.op("TickOnce", &Caller::TickOnce, "a repeating timer that cancels itself");
    }

    // note() writes through this without a check, so it must be set before any operation runs;
    // Scene::withLog does that.
    Lines* log = nullptr;
    std::function<void(Caller&)> onStart;

    void note(const std::string& what) {
        log->push_back(std::to_string(engine().time().frameCount()) + " " + what);
    }
    void start() override {
        if (onStart) onStart(*this);
    }
    void Ping() { note("Ping"); }
    void Count(int n) { note("Count " + std::to_string(n)); }
    // std::to_string prints six decimals, so 0.5 is logged as "Scale 0.500000".
    void Scale(float f) { note("Scale " + std::to_string(f)); }
    void Tick() { note("Tick"); }
    void TickOnce() {
        note("TickOnce");
        // Cancels the timer from inside its own call, so the engine has to cope with the entry
        // going away while it is being run.
        cancelInvoke("TickOnce");
    }
};

// Members are initialised in the order declared, so object must stand before caller. The base is
// built first, so engine and log already exist by then.
struct Scene : EngineFixture {
    SceneObject& object = engine.world().createObject("Object");
    Caller& caller = withLog(object.addComponent<Caller>());
    // Returns the same caller so that it can be used inside an initialiser and for further callers
    // in a test.
    Caller& withLog(Caller& c) {
        c.log = &log;
        return c;
    }
};

// Invoked from start() in frame 0.
TEST(NamedCallTest, RunsAfterItsDelayInScaledTime) {
    struct Case {
        const char* name;
        float dt;
        float timeScale;
        std::function<void(Caller&)> invoke;
        Lines log;
        int frames = 30;
    };
    // A call made in frame 0 is due in frame delay / (dt * timeScale): 1 s at 60 fps and scale 0.5
    // gives 120. A repeat of 0.25 s after 0.5 s comes in frame 30 and then every 15 frames; 91
    // frames run as far as frame 90, which includes the last tick listed.
    const Case cases[] = {
        {"1 s at 60 fps", 1.0f / 60, 1, [](Caller& c) { c.invoke("Ping", 1.0f); }, {"60 Ping"}, 100},
        {"1 s at time scale 0.5",
         1.0f / 60,
         0.5f,
         [](Caller& c) { c.invoke("Ping", 1.0f); },
         {"120 Ping"},
         130},
        {"no delay: the same frame", 1.0f / 60, 1, [](Caller& c) { c.invoke("Ping", 0.0f); }, {"0 Ping"}},
        {"an int argument", 0.02f, 1, [](Caller& c) { c.invoke("Count", 0.1f, 7); }, {"5 Count 7"}},
        {"an int argument to a float operation",
         0.02f,
         1,
         [](Caller& c) { c.invoke("Scale", 0.1f, 2); },
         {"5 Scale 2.000000"}},
        {"a float argument",
         0.02f,
         1,
         [](Caller& c) { c.invoke("Scale", 0.1f, 0.5f); },
         {"5 Scale 0.500000"}},
        {"the wrong argument kind calls nothing",
         0.02f,
         1,
         [](Caller& c) { c.invoke("Count", 0.1f, 1.5f); },
         {}},
        {"an argument to an operation that takes none calls nothing",
         0.02f,
         1,
         [](Caller& c) { c.invoke("Ping", 0.1f, 3); },
         {}},
        {"an unknown name calls nothing", 0.02f, 1, [](Caller& c) { c.invoke("NoSuchOperation", 0.1f); }, {}},
        {"earliest first, then in the order asked",
         0.02f,
         1,
         [](Caller& c) {
             c.invoke("Count", 0.1f, 2);
             // Asked second but due in frame 2, ahead of the two calls due in frame 5, which keep
             // the order in which they were asked.
             c.invoke("Count", 0.04f, 1);
             c.invoke("Count", 0.1f, 3);
         },
         {"2 Count 1", "5 Count 2", "5 Count 3"}},
        {"repeating every 0.25 s after 0.5 s",
         1.0f / 60,
         1,
         [](Caller& c) { c.invokeRepeating("Tick", 0.5f, 0.25f); },
         {"30 Tick", "45 Tick", "60 Tick", "75 Tick", "90 Tick"},
         91},
        {"repeating at time scale 2",
         1.0f / 60,
         2,
         [](Caller& c) { c.invokeRepeating("Tick", 0.5f, 0.5f); },
         {"15 Tick", "30 Tick", "45 Tick", "60 Tick", "75 Tick", "90 Tick"},
         91},
        {"a repeating timer that cancels itself",
         1.0f / 60,
         1,
         [](Caller& c) { c.invokeRepeating("TickOnce", 0.5f, 0.25f); },
         {"30 TickOnce"},
         91},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        s.engine.time().setTimeScale(c.timeScale);
        // Run by start() inside the first frame, so delays count from the time of frame 0.
        s.caller.onStart = c.invoke;
        s.frames(c.frames, c.dt);
        EXPECT_EQ(s.log, c.log);
        // Cases that expect two or more lines are exempt, since their repeating timers are still
        // pending. The others must leave the list empty, including calls that matched no operation
        // and the timer that cancelled itself.
        EXPECT_TRUE(c.log.size() > 1 || s.engine.timedCalls().empty()) << "a one-off call is gone once due";
    }
}

TEST(NamedCallTest, KeepRunningWhileTheObjectIsInactive) {
    Scene s;
    s.caller.onStart = [](Caller& c) {
        c.invoke("Ping", 0.1f);
        c.invokeRepeating("Tick", 0.04f, 0.04f);
    };
    // One frame first, so that start() runs and schedules the calls while the object is still
    // active.
    s.frames(1, 0.02f);
    s.object.setActive(false);
    s.frames(6, 0.02f);
    // Frames 1 to 6 run with the object inactive: 0.04 s is two frames of 0.02, so ticks fall on
    // 2, 4 and 6, and Ping on 5.
    EXPECT_THAT(s.log, ElementsAre("2 Tick", "4 Tick", "5 Ping", "6 Tick"));
    EXPECT_TRUE(s.caller.isInvoking("Tick"));
    EXPECT_FALSE(s.caller.isInvoking("Ping"));
}

TEST(NamedCallTest, RemovalOfTheObjectCancelsThem) {
    Scene s;
    // A second caller on another object, to show that removal cancels only the calls of the
    // removed one.
    Caller& survivor = s.withLog(s.engine.world().createObject("Survivor").addComponent<Caller>());
    s.caller.onStart = [](Caller& c) {
        c.invoke("Ping", 0.1f);
        c.invokeRepeating("Tick", 0.04f, 0.04f);
    };
    survivor.onStart = [](Caller& c) { c.invoke("Count", 0.1f, 9); };
    // Frames 0 to 2, enough for one tick. The tick of frame 4 and the Ping of frame 5 would follow
    // if removal left them pending.
    s.frames(3, 0.02f);
    s.engine.world().remove(s.object);
    s.frames(5, 0.02f);
    EXPECT_THAT(s.log, ElementsAre("2 Tick", "5 Count 9"));
    EXPECT_TRUE(s.engine.timedCalls().empty());
}

TEST(NamedCallTest, CancelInvokeStopsAllOrOneByName) {
    Scene s;
    s.caller.onStart = [](Caller& c) {
        c.invoke("Ping", 0.1f);
        c.invoke("Count", 0.1f, 1);
        c.invokeRepeating("Tick", 0.04f, 0.04f);
    };
    s.frames(1, 0.02f);
    EXPECT_TRUE(s.caller.isInvoking("Ping"));
    EXPECT_TRUE(s.caller.isInvoking("Count"));
    EXPECT_FALSE(s.caller.isInvoking("Scale"));
    s.caller.cancelInvoke("Ping");
    // Cancelling by name takes effect at once, without waiting for a frame.
    EXPECT_FALSE(s.caller.isInvoking("Ping"));
    s.frames(5, 0.02f);
    // Without a name it drops everything this behaviour still has pending.
    s.caller.cancelInvoke();
    EXPECT_FALSE(s.caller.isInvoking("Tick"));
    // Frames 6 to 10, in which an uncancelled Tick would have logged three more lines.
    s.frames(5, 0.02f);
    EXPECT_THAT(s.log, ElementsAre("2 Tick", "4 Tick", "5 Count 1"));
}

class Chainer : public Behaviour {
public:
    static constexpr const char* className = "Chainer";
    static void describe(ClassBuilder<Chainer>& c) { c.op("Again", &Chainer::Again, "schedules itself"); }
    std::vector<std::uint64_t> frames;
    void Again() {
        frames.push_back(engine().time().frameCount());
        // Stops after three calls, so the chain ends by itself.
        if (frames.size() < 3) invoke("Again", 0.0f);
    }
};

// A call may schedule another; a zero delay from inside a call waits for the next frame rather than
// running in the same pass.
TEST(NamedCallTest, ACallScheduledByACallRunsInALaterFrame) {
    Engine engine;
    Chainer& c = engine.world().createObject("Chainer").addComponent<Chainer>();
    // Asked before any frame has run, so the first call comes in frame 0.
    c.invoke("Again", 0.0f);
    // More frames than the three calls need, so a call too many would show up.
    for (int i = 0; i < 5; ++i)
        engine.frame(0.02f);
    EXPECT_THAT(c.frames, ElementsAre(0u, 1u, 2u));
}

} // namespace
} // namespace paddock
