// Timed sequences as behaviours use them: the first step runs inside startSequence, waits count scaled
// seconds or frames, and a sequence ends when stopped (also by itself), when its object is deactivated
// or removed, but not when only its behaviour is disabled.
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

// Logs when it goes, so a test can see a sequence's frame being freed.
struct Guard {
    Lines* log;
    ~Guard() { log->push_back("guard freed"); }
};

class Runner : public Behaviour {
public:
    static constexpr const char* className = "Runner";
    static void describe(ClassBuilder<Runner>& c) { c.op("Named", &Runner::Named, "records a named call"); }

    Lines* log = nullptr;
    SequenceHandle cutscene;
    std::function<void(Runner&)> onStart;

    void note(const std::string& what) {
        log->push_back(std::to_string(engine().time().frameCount()) + " " + what);
    }
    void start() override {
        if (onStart) onStart(*this);
    }
    void Named() { note("named call"); }

    Sequence twoSteps() {
        note("step 1");
        co_await nextFrame();
        note("step 2");
    }
    Sequence afterSeconds(float s) {
        note("waiting");
        co_await seconds(s);
        note("resumed");
    }
    Sequence afterFrame() {
        note("waiting");
        co_await nextFrame();
        note("resumed");
    }
    Sequence everyFrame() {
        Guard guard{log};
        for (;;) {
            note("tick");
            co_await nextFrame();
        }
    }
    // A cutscene whose own step calls something that stops it, as a level runner's skip does.
    Sequence selfStopping() {
        note("cutscene starts");
        co_await nextFrame();
        note("skip pressed");
        StopCutscene();
        note("rest of the step");
        co_await nextFrame();
        note("never");
    }
    void StopCutscene() { stopSequence(cutscene); }
};

// The log outlives the engine, so it also shows what goes with the engine.
struct Scene : EngineFixture {
    SceneObject& parent = engine.world().createObject("Parent");
    SceneObject& object = engine.world().createObject("Object", &parent);
    Runner& runner = withLog(object.addComponent<Runner>());
    Runner& withLog(Runner& r) {
        r.log = &log;
        return r;
    }
};

TEST(SequenceTest, FirstStepRunsInsideStartSequence) {
    Scene s;
    s.frames(1);
    s.runner.note("before");
    const SequenceHandle h = s.runner.startSequence(s.runner.twoSteps());
    s.runner.note("after");
    EXPECT_TRUE(s.runner.sequenceRunning(h));
    s.frames(2);
    EXPECT_THAT(s.log, ElementsAre("1 before", "1 step 1", "1 after", "2 step 2"));
    EXPECT_FALSE(s.runner.sequenceRunning(h)) << "a finished sequence reads as not running";
    EXPECT_EQ(s.engine.sequences().activeCount(), 0u);
}

// Started in start() of frame 0: the frame the wait is over in.
TEST(SequenceTest, WaitsCountScaledSecondsOrFrames) {
    struct Case {
        const char* name;
        float dt;
        float timeScale;
        std::function<Sequence(Runner&)> sequence;
        int resumeFrame;
    };
    const Case cases[] = {
        {"1 s at 60 fps", 1.0f / 60, 1.0f, [](Runner& r) { return r.afterSeconds(1.0f); }, 60},
        {"1 s at 60 fps, time scale 0.5", 1.0f / 60, 0.5f, [](Runner& r) { return r.afterSeconds(1.0f); },
         120},
        {"1 s at 60 fps, time scale 2", 1.0f / 60, 2.0f, [](Runner& r) { return r.afterSeconds(1.0f); }, 30},
        {"0.1 s at 50 fps", 0.02f, 1.0f, [](Runner& r) { return r.afterSeconds(0.1f); }, 5},
        {"2.5 s at 30 fps", 1.0f / 30, 1.0f, [](Runner& r) { return r.afterSeconds(2.5f); }, 75},
        {"a tenth of a frame still waits a frame", 1.0f / 60, 1.0f,
         [](Runner& r) { return r.afterSeconds(0.001f); }, 1},
        {"zero seconds waits a frame", 1.0f / 60, 1.0f, [](Runner& r) { return r.afterSeconds(0.0f); }, 1},
        {"one frame", 1.0f / 60, 1.0f, [](Runner& r) { return r.afterFrame(); }, 1},
        {"one frame, even with time stopped", 1.0f / 60, 0.0f, [](Runner& r) { return r.afterFrame(); }, 1},
        {"seconds never pass with time stopped", 1.0f / 60, 0.0f,
         [](Runner& r) { return r.afterSeconds(0.5f); }, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        s.engine.time().setTimeScale(c.timeScale);
        s.runner.onStart = [&c](Runner& r) { r.startSequence(c.sequence(r)); };
        s.frames(200, c.dt);
        if (c.resumeFrame < 0) {
            EXPECT_THAT(s.log, ElementsAre("0 waiting"));
        } else {
            EXPECT_THAT(s.log, ElementsAre("0 waiting", std::to_string(c.resumeFrame) + " resumed"));
        }
    }
}

// The input script and the autopilot act between frames; a sequence started there measures its wait
// from the coming frame, as a named call does.
TEST(SequenceTest, ASequenceStartedBetweenFramesWaitsFromTheComingFrame) {
    Scene s;
    s.frames(10);
    s.runner.startSequence(s.runner.afterSeconds(1.0f));
    s.runner.invoke("Named", 1.0f);
    s.runner.startSequence(s.runner.afterFrame());
    s.frames(80);
    EXPECT_THAT(s.log, ElementsAre("10 waiting", "10 waiting", "11 resumed", "70 resumed", "70 named call"));
}

TEST(SequenceTest, StoppingThroughTheHandleEndsItAtOnce) {
    Scene s;
    s.frames(1);
    SequenceHandle h = s.runner.startSequence(s.runner.everyFrame());
    const SequenceHandle copy = h;
    s.frames(2);
    s.runner.stopSequence(h);
    EXPECT_EQ(h, SequenceHandle{}) << "the handle is cleared";
    EXPECT_FALSE(s.runner.sequenceRunning(copy));
    s.frames(2);
    EXPECT_THAT(s.log, ElementsAre("1 tick", "2 tick", "guard freed"));

    // The freed slot goes to the next sequence; the old handle must not reach it.
    const SequenceHandle next = s.runner.startSequence(s.runner.everyFrame());
    EXPECT_EQ(next.index, copy.index) << "the slot is reused, so the old handle is really stale";
    SequenceHandle stale = copy;
    s.runner.stopSequence(stale);
    EXPECT_TRUE(s.runner.sequenceRunning(next));
    EXPECT_FALSE(s.runner.sequenceRunning(copy));
}

TEST(SequenceTest, ASequenceThatStopsItselfEndsAtItsNextWait) {
    Scene s;
    s.runner.onStart = [](Runner& r) { r.cutscene = r.startSequence(r.selfStopping()); };
    s.frames(5);
    EXPECT_THAT(s.log, ElementsAre("0 cutscene starts", "1 skip pressed", "1 rest of the step"));
    EXPECT_FALSE(s.runner.sequenceRunning(s.runner.cutscene));
    EXPECT_EQ(s.engine.sequences().activeCount(), 0u);
}

TEST(SequenceTest, StopAllEndsEverySequenceOfTheBehaviourOnly) {
    Scene s;
    Runner& other = s.withLog(s.engine.world().createObject("Other").addComponent<Runner>());
    s.frames(1);
    const SequenceHandle a = s.runner.startSequence(s.runner.everyFrame());
    const SequenceHandle b = s.runner.startSequence(s.runner.afterSeconds(5));
    const SequenceHandle c = other.startSequence(other.everyFrame());
    s.runner.stopAllSequences();
    EXPECT_FALSE(s.runner.sequenceRunning(a));
    EXPECT_FALSE(s.runner.sequenceRunning(b));
    EXPECT_TRUE(other.sequenceRunning(c));
}

// What happens to a running sequence when its object or behaviour changes before frame 3, and is
// changed back before frame 5.
TEST(SequenceTest, DeactivationAndRemovalEndSequencesDisablingDoesNot) {
    struct Case {
        const char* name;
        std::function<void(Scene&)> change;
        std::function<void(Scene&)> undo;
        Lines log; // "engine gone" marks the end of the test
    };
    auto nothing = [](Scene&) {};
    const Case cases[] = {
        {"object deactivated, later reactivated",
         [](Scene& s) { s.object.setActive(false); },
         [](Scene& s) { s.object.setActive(true); },
         {"1 tick", "2 tick", "guard freed", "engine gone"}},
        {"parent deactivated, later reactivated",
         [](Scene& s) { s.parent.setActive(false); },
         [](Scene& s) { s.parent.setActive(true); },
         {"1 tick", "2 tick", "guard freed", "engine gone"}},
        // Removal takes effect at the end of frame 3, after that frame's tick.
        {"object removed",
         [](Scene& s) { s.engine.world().remove(s.object); },
         nothing,
         {"1 tick", "2 tick", "3 tick", "guard freed", "engine gone"}},
        {"parent removed",
         [](Scene& s) { s.engine.world().remove(s.parent); },
         nothing,
         {"1 tick", "2 tick", "3 tick", "guard freed", "engine gone"}},
        {"behaviour disabled, later enabled",
         [](Scene& s) { s.runner.setEnabled(false); },
         [](Scene& s) { s.runner.setEnabled(true); },
         {"1 tick", "2 tick", "3 tick", "4 tick", "5 tick", "6 tick", "guard freed", "engine gone"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lines log;
        {
            Scene s;
            s.frames(1);
            s.runner.startSequence(s.runner.everyFrame());
            s.frames(2);
            c.change(s);
            s.frames(2);
            c.undo(s);
            s.frames(2);
            log = s.log; // everything up to here
            s.log.clear();
            s.engine.world().clearScene();
            log.insert(log.end(), s.log.begin(), s.log.end());
        }
        log.push_back("engine gone");
        EXPECT_EQ(log, c.log);
    }
}

TEST(SequenceTest, AnInactiveObjectCannotStartASequence) {
    Scene s;
    s.frames(1);
    s.object.setActive(false);
    const SequenceHandle h = s.runner.startSequence(s.runner.twoSteps());
    EXPECT_FALSE(s.runner.sequenceRunning(h));
    s.object.setActive(true);
    s.frames(2);
    EXPECT_TRUE(s.log.empty());
}

TEST(SequenceTest, SequencesStartedByASequenceStepWaitForTheirOwnTurn) {
    Scene s;
    s.frames(1);
    std::vector<SequenceHandle> handles;
    // Enough nested starts to make the scheduler's table grow while a step runs.
    std::function<Sequence(int)> chain = [&](int depth) -> Sequence {
        s.runner.note("chain " + std::to_string(depth));
        if (depth < 100) handles.push_back(s.runner.startSequence(chain(depth + 1)));
        co_await nextFrame();
        s.runner.note("end " + std::to_string(depth));
    };
    s.runner.startSequence(chain(0));
    EXPECT_EQ(s.log.size(), 101u);
    EXPECT_EQ(s.engine.sequences().activeCount(), 101u);
    s.frames(2);
    EXPECT_EQ(s.log.size(), 202u);
    EXPECT_EQ(s.log.back(), "2 end 100");
    EXPECT_EQ(s.engine.sequences().activeCount(), 0u);
}

} // namespace
} // namespace paddock
