// The order of one engine frame as the game's timing relies on it: awake, start, fixed steps with their
// trigger notices, update, sequences, named calls, removals, the scene load. Also when start runs, the
// enable and disable notices, and which behaviours the frame loop visits at all.
#include "platform/Engine.h"
#include "platform/behaviour/ClassBuilder.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsBody.h"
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

// Records every hook as "<frame> <hook>".
class Recorder : public Behaviour {
public:
    static constexpr const char* className = "Recorder";
    // Registers the method under the text name that invoke() is given in the first test.
    static void describe(ClassBuilder<Recorder>& c) {
        c.op("Named", &Recorder::Named, "records a named call");
    }

    // Not owned. While it is null nothing is recorded, which lets a test run its opening frames
    // silently and attach the log later.
    Lines* log = nullptr;
    // Both callbacks run after the hook's own line is logged, so whatever they cause appears
    // behind "start" or "update".
    std::function<void(Recorder&)> onStart;
    std::function<void(Recorder&)> onUpdate;

    std::string label; // shown after the frame when set

    // Gives "1 update", or "1 First update" with a label. Tests parse these lines by the first
    // space and by their ending, so a change of format breaks them.
    void note(const std::string& what) {
        if (log)
            log->push_back(std::to_string(engine().time().frameCount()) + " " +
                           (label.empty() ? "" : label + " ") + what);
    }
    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    void onDisable() override { note("onDisable"); }
    void start() override {
        note("start");
        if (onStart) onStart(*this);
    }
    void fixedUpdate() override { note("fixedUpdate"); }
    void update() override {
        note("update");
        if (onUpdate) onUpdate(*this);
    }
    void onTriggerEnter(Collider& other) override { note("enter " + other.object().name()); }
    void onTriggerStay(Collider& other) override { note("stay " + other.object().name()); }
    void onTriggerExit(Collider& other) override { note("exit " + other.object().name()); }
    void Named() { note("named call"); }

    // The two notes lie on either side of the wait, so the log shows both where the sequence is
    // started and where in the next frame it is resumed.
    Sequence waitOneFrame() {
        note("sequence begins");
        co_await nextFrame();
        note("sequence resumes");
    }
};

// Says when its object is destroyed.
class Farewell : public Behaviour {
public:
    static constexpr const char* className = "Farewell";
    static void describe(ClassBuilder<Farewell>&) {}
    Lines* log = nullptr;
    // Reads the object's name during destruction, so the object has to be still intact when its
    // behaviours are destroyed.
    ~Farewell() override {
        if (log) log->push_back("destroyed " + object().name());
    }
};

// Builds nothing: a scene load shows up only as a log line, which gives its place in the frame.
// The log is held by reference and must outlive the source.
class LoggingSource : public SceneSource {
public:
    explicit LoggingSource(Lines& log) : log_(log) {}
    void build(const std::string& name, World&) override { log_.push_back("scene load " + name); }

private:
    Lines& log_;
};

TEST(FrameOrderTest, EveryPhaseOfAFrameRunsInTheAgreedOrder) {
    // Declared before the engine so that it is destroyed after it; the behaviours keep raw
    // pointers to it.
    Lines log;
    Engine engine;
    LoggingSource source(log);
    engine.scenes().setSource(&source);

    SceneObject& probe = engine.world().createObject("Probe");
    // Neither object is given a position, so probe and zone overlap from the start and the very
    // first fixed step already reports "enter".
    probe.addComponent<PhysicsBody>().isKinematic = true;
    probe.addComponent<SphereCollider>().isTrigger = true;
    Recorder& recorder = probe.addComponent<Recorder>();
    // The log is attached after addComponent, yet "0 awake" is expected: awake waits for the frame
    // and doesn't run while the component is being added.
    recorder.log = &log;

    SceneObject& zone = engine.world().createObject("Zone");
    zone.addComponent<BoxCollider>();
    zone.addComponent<Farewell>().log = &log;

    recorder.onStart = [](Recorder& r) {
        r.startSequence(r.waitOneFrame());
        r.invoke("Named", 0.01f); // due in the next frame, after its sequences
    };
    recorder.onUpdate = [&](Recorder& r) {
        // Update runs in both frames; acting only in frame 1 leaves frame 0 to show the plain
        // order and the trigger's "enter".
        if (r.engine().time().frameCount() != 1) return;
        // Removal and load are both asked for in the middle of update but carried out at the end
        // of the frame: the sequence and the named call still come first, then the zone's exit and
        // destruction, then the load.
        r.world().remove(zone);
        r.engine().scenes().load("Next");
    };

    const float step = 0.02f; // one physics step per frame
    engine.frame(step);
    engine.frame(step);

    // The last two lines have no frame number because Farewell and LoggingSource write them, not
    // Recorder.
    EXPECT_THAT(log, ElementsAre("0 awake", "0 onEnable", "0 start", "0 sequence begins", "0 fixedUpdate",
                                 "0 enter Zone", "0 update",                                       //
                                 "1 fixedUpdate", "1 stay Zone", "1 update", "1 sequence resumes", //
                                 "1 named call", "1 exit Zone", "destroyed Zone", "scene load Next"));
}

// When awake and start run, for the ways a behaviour can come to life.
TEST(FrameOrderTest, StartRunsOnceBeforeTheFirstUpdateTheFirstTimeActiveAndEnabled) {
    struct Case {
        const char* name;
        // Before each frame (frame index given), and in the first update of a helper that runs before
        // the recorder in every frame.
        std::function<void(int frame, SceneObject& parent, SceneObject& object, Recorder& r)> beforeFrame;
        // Called from the helper's update, when the frame's start phase is already over.
        std::function<void(std::uint64_t frame, SceneObject& object, Recorder& r)> duringHelperUpdate;
        int awakeFrame;
        int startFrame;
    };
    auto none = [](int, SceneObject&, SceneObject&, Recorder&) {};
    auto noHelper = [](std::uint64_t, SceneObject&, Recorder&) {};
    // The rule behind the numbers: awake needs only an active object, start needs the behaviour
    // enabled as well. Disabled on an active object until frame 4 therefore gives awake 0 and
    // start 4.
    const Case cases[] = {
        {"active from the first frame", none, noHelper, 0, 0},
        {"object inactive at first, activated before frame 3",
         [](int f, SceneObject&, SceneObject& o, Recorder&) {
             if (f == 0) o.setActive(false);
             if (f == 3) o.setActive(true);
         },
         noHelper, 3, 3},
        {"parent inactive at first, activated before frame 2",
         [](int f, SceneObject& p, SceneObject&, Recorder&) {
             if (f == 0) p.setActive(false);
             if (f == 2) p.setActive(true);
         },
         noHelper, 2, 2},
        {"behaviour disabled at first, enabled before frame 4",
         [](int f, SceneObject&, SceneObject&, Recorder& r) {
             if (f == 0) r.setEnabled(false);
             if (f == 4) r.setEnabled(true);
         },
         noHelper, 0, 4},
        {"disabled and object inactive, object activated before 2, enabled before 4",
         [](int f, SceneObject&, SceneObject& o, Recorder& r) {
             if (f == 0) {
                 r.setEnabled(false);
                 o.setActive(false);
             }
             // Awake comes here, with the behaviour still disabled; start waits for frame 4.
             if (f == 2) o.setActive(true);
             if (f == 4) r.setEnabled(true);
         },
         noHelper, 2, 4},
        {"activated by another behaviour's update in frame 2 (earlier in the same update pass)",
         [](int f, SceneObject&, SceneObject& o, Recorder&) {
             if (f == 0) o.setActive(false);
         },
         [](std::uint64_t f, SceneObject& o, Recorder&) {
             // Too late for this frame's awake and start, so both come in frame 3, and there is no
             // update in frame 2 even though the object's turn is still ahead.
             if (f == 2) o.setActive(true);
         },
         3, 3},
        {"enabled by another behaviour's update in frame 1",
         [](int f, SceneObject&, SceneObject&, Recorder& r) {
             if (f == 0) r.setEnabled(false);
         },
         [](std::uint64_t f, SceneObject&, Recorder& r) {
             // The object was active all along, so awake has run in frame 0; only start is put off
             // to frame 2.
             if (f == 1) r.setEnabled(true);
         },
         0, 2},
        {"disabled and re-enabled before the first frame",
         [](int f, SceneObject&, SceneObject&, Recorder& r) {
             if (f == 0) {
                 // Both changes come before awake, so they must leave no trace: an "onDisable" in
                 // the log would fail the check on what precedes start.
                 r.setEnabled(false);
                 r.setEnabled(true);
             }
         },
         noHelper, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lines log;
        Engine engine;
        SceneObject& helperObject = engine.world().createObject("Helper");
        // Created before the recorder under test, because its update has to come earlier in the
        // pass. Its own log stays null, so its hooks don't mix with the recorded ones.
        Recorder& helper = helperObject.addComponent<Recorder>();
        SceneObject& parent = engine.world().createObject("Parent");
        SceneObject& object = engine.world().createObject("Object", &parent);
        Recorder& r = object.addComponent<Recorder>();
        r.log = &log;
        helper.onUpdate = [&](Recorder&) { c.duringHelperUpdate(engine.time().frameCount(), object, r); };
        // Six frames, 0 to 5. The callback runs before the frame, so f is the number that the
        // coming frame writes in the log.
        for (int f = 0; f < 6; ++f) {
            c.beforeFrame(f, parent, object, r);
            engine.frame(1.0f / 60);
        }
        // Returns the first frame in which the hook was logged and how often it was; {-1, 0} if it
        // never was.
        auto frameOf = [&log](const std::string& hook) {
            int found = -1, count = 0;
            for (const std::string& line : log) {
                const auto space = line.find(' ');
                if (line.substr(space + 1) != hook) continue;
                if (count++ == 0) found = std::stoi(line.substr(0, space));
            }
            return std::pair{found, count};
        };
        EXPECT_EQ(frameOf("awake"), std::pair(c.awakeFrame, 1));
        EXPECT_EQ(frameOf("start"), std::pair(c.startFrame, 1));
        // Start in frame 4 means updates in frames 4 and 5, so two. The count shows that no update
        // is missed once the behaviour has started.
        EXPECT_EQ(frameOf("update"), std::pair(c.startFrame, 6 - c.startFrame))
            << "first update, and how many";
        // Only awake and the enable notice come before start.
        for (const std::string& line : log) {
            // The leading space makes the whole hook name match, here and in the check below.
            if (line.ends_with(" start")) break;
            EXPECT_TRUE(line.ends_with(" awake") || line.ends_with(" onEnable")) << line;
        }
    }
}

TEST(FrameOrderTest, EnableAndDisableFollowTheBehaviourAndItsObject) {
    Lines log;
    Engine engine;
    SceneObject& parent = engine.world().createObject("Parent");
    SceneObject& object = engine.world().createObject("Object", &parent);
    Recorder& r = object.addComponent<Recorder>();
    // Awake, the first enable and start happen in this unrecorded frame, so the log holds only
    // later notices, numbered from 1.
    engine.frame(1.0f / 60);
    r.log = &log; // from here on

    r.setEnabled(false);
    r.setEnabled(false); // no change, no notice
    r.setEnabled(true);
    // The behaviour itself stays enabled, but it is told onDisable because its object went
    // inactive.
    object.setActive(false);
    r.setEnabled(false); // object inactive: no notice
    // No notice yet: the behaviour was disabled meanwhile, so onEnable comes only with the next
    // line.
    object.setActive(true);
    r.setEnabled(true);
    parent.setActive(false);
    object.setActive(false); // already inactive through the parent
    // Still no notice, as the object is inactive in its own right until the next line.
    parent.setActive(true);
    object.setActive(true);
    engine.frame(1.0f / 60);

    // The notices strictly alternate, and neither awake nor start comes a second time after
    // re-enabling.
    EXPECT_THAT(log, ElementsAre("1 onDisable", "1 onEnable", "1 onDisable", "1 onEnable", "1 onDisable",
                                 "1 onEnable", "1 fixedUpdate", "1 update"));
}

// One behaviour's update switches others on and off: a behaviour later in the pass follows at once, one
// earlier in the pass has had its update for this frame.
TEST(FrameOrderTest, ChangesMadeDuringUpdateTakeEffectWithinThePass) {
    Lines log;
    Engine engine;
    std::vector<Recorder*> r;
    // The creation order is the update order, which the cases below depend on: First has its turn
    // before Switch, Later and Last after it.
    for (const char* name : {"First", "Switch", "Later", "Last"}) {
        Recorder& rec = engine.world().createObject(name).addComponent<Recorder>();
        rec.label = name;
        r.push_back(&rec);
    }
    Recorder &first = *r[0], &later = *r[2], &last = *r[3];
    r[1]->onUpdate = [&](Recorder& self) {
        switch (self.engine().time().frameCount()) {
        case 1:
            // Later's turn is still to come in this pass, so it already misses frame 1.
            later.setEnabled(false);
            break;
        case 2:
            later.setEnabled(true);
            break;
        case 3:
            // First has updated before Switch in this frame, so "3 First" is still expected and
            // its absence shows from frame 4.
            first.object().setActive(false);
            break;
        case 4:
            // First's turn in frame 4 has passed, so it is seen again only in frame 5.
            first.object().setActive(true);
            last.setEnabled(false);
            break;
        }
    };
    engine.frame(0.02f);
    // Attached after frame 0, so the log begins with frame 1, the first in which Switch changes
    // something.
    for (Recorder* rec : r)
        rec->log = &log;
    for (int f = 1; f < 6; ++f)
        engine.frame(0.02f);
    Lines updates;
    // Cuts the 7 characters of " update": "1 First update" becomes "1 First". Lines ending in
    // "fixedUpdate" don't match, because of the space and the small u.
    for (const std::string& line : log)
        if (line.ends_with(" update")) updates.push_back(line.substr(0, line.size() - 7));
    EXPECT_THAT(updates, ElementsAre("1 First", "1 Switch", "1 Last",            // Later skipped
                                     "2 First", "2 Switch", "2 Later", "2 Last", // Later back at once
                                     "3 First", "3 Switch", "3 Later", "3 Last", // First had its turn
                                     "4 Switch", "4 Later",                      // First back next frame
                                     "5 First", "5 Switch", "5 Later"));
}

class WithUpdate : public Behaviour {
public:
    static constexpr const char* className = "WithUpdate";
    static void describe(ClassBuilder<WithUpdate>&) {}
    int updates = 0;
    void update() override { ++updates; }
};

// Declares no update of its own, so it is visited only if the engine also recognises a hook
// inherited from a base class.
class InheritsUpdate : public WithUpdate {
public:
    static constexpr const char* className = "InheritsUpdate";
    static void describe(ClassBuilder<InheritsUpdate>&) {}
};

// Together with FixedOnly this is the counterexample: such behaviours have hooks that must run,
// yet they must not be counted as updaters.
class StartOnly : public Behaviour {
public:
    static constexpr const char* className = "StartOnly";
    static void describe(ClassBuilder<StartOnly>&) {}
    int starts = 0;
    void start() override { ++starts; }
};

class FixedOnly : public Behaviour {
public:
    static constexpr const char* className = "FixedOnly";
    static void describe(ClassBuilder<FixedOnly>&) {}
    int steps = 0;
    void fixedUpdate() override { ++steps; }
};

TEST(FrameOrderTest, OnlyBehavioursWithAnUpdateHookAreVisitedEachFrame) {
    Engine engine;
    // Taken as a baseline, so the checks below don't depend on how many updaters the engine brings
    // itself.
    const std::size_t own = engine.behaviours().updaterCount(); // the engine's own ad panel
    std::vector<SceneObject*> objects;
    for (int i = 0; i < 4; ++i) {
        SceneObject& o = engine.world().createObject("O" + std::to_string(i));
        o.addComponent<StartOnly>();
        o.addComponent<FixedOnly>();
        objects.push_back(&o);
    }
    objects[0]->addComponent<WithUpdate>();
    objects[1]->addComponent<InheritsUpdate>();
    // Ten behaviours were added and only two count: the eight StartOnly and FixedOnly ones leave
    // the number unchanged.
    EXPECT_EQ(engine.behaviours().updaterCount(), own + 2);

    for (int f = 0; f < 3; ++f)
        engine.frame(0.02f);
    EXPECT_EQ(objects[0]->getComponent<WithUpdate>()->updates, 3);
    EXPECT_EQ(objects[1]->getComponent<InheritsUpdate>()->updates, 3);
    for (SceneObject* o : objects) {
        EXPECT_EQ(o->getComponent<StartOnly>()->starts, 1);
        // Frames of 0.02 s give one fixed step each, so three frames make three steps, even
        // without an update hook.
        EXPECT_EQ(o->getComponent<FixedOnly>()->steps, 3);
    }

    // The removed object's updater must leave the count as well, or the frame loop would go on
    // visiting a destroyed behaviour.
    engine.world().remove(*objects[1]);
    engine.frame(0.02f);
    engine.frame(0.02f);
    EXPECT_EQ(engine.behaviours().updaterCount(), own + 1);
    // Three updates from before the removal and two after it: taking one updater out doesn't make
    // the remaining one skip a turn.
    EXPECT_EQ(objects[0]->getComponent<WithUpdate>()->updates, 5);
}

} // namespace
} // namespace paddock
