// Trigger and collision notifications as the game's checkpoints and pick-ups rely on them: enter, stay on
// every physics step, leave (also when a collider is disabled, deactivated or removed), which pairs are
// tested at all, who hears them, and when a move is seen.
#include "platform/Engine.h"
#include "platform/behaviour/ClassBuilder.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsBody.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace paddock {
namespace {

using test::EngineFixture;
using test::Lines;

using ::testing::ElementsAre;

// Logs "<frame> <object> <event> <other object>".
class Listener : public Behaviour {
public:
    static constexpr const char* className = "Listener";
    static void describe(ClassBuilder<Listener>&) {}

    // Has to be set before the first notice or update is logged, because note() writes through it
    // unchecked; Scene::listen does that.
    Lines* log = nullptr;
    bool logUpdates = false;
    // Optional hooks that let a test act from inside a frame. They stay empty unless a test sets
    // them and receive the listener itself.
    std::function<void(Listener&)> onUpdate;
    std::function<void(Listener&)> onFixedUpdate;
    // Gets one entry per physics step, so its size also counts the steps.
    std::vector<float> fixedDeltas;

    void note(const std::string& what) {
        // The frame number is read when the event arrives. Counting starts at 0, so the first
        // frame a test runs logs as 0.
        log->push_back(std::to_string(engine().time().frameCount()) + " " + object().name() + " " + what);
    }
    void fixedUpdate() override {
        fixedDeltas.push_back(engine().time().deltaTime());
        if (onFixedUpdate) onFixedUpdate(*this);
    }
    void update() override {
        if (logUpdates) note("update");
        if (onUpdate) onUpdate(*this);
    }
    void onTriggerEnter(Collider& other) override { note("enter " + other.object().name()); }
    void onTriggerStay(Collider& other) override { note("stay " + other.object().name()); }
    void onTriggerExit(Collider& other) override { note("exit " + other.object().name()); }
    void onCollisionEnter(Collider& other) override { note("collision " + other.object().name()); }
};

// None leaves the object without a PhysicsBody, Kinematic adds one that is moved by hand, and
// Moving adds one that follows its velocity.
enum class Body { None, Kinematic, Moving };

struct Scene : EngineFixture {

    // The position is local, so with a parent it counts from there.
    SceneObject& add(const std::string& name, Vec3 position, bool trigger, Body body, bool sphere = true,
                     SceneObject* parent = nullptr) {
        SceneObject& o = engine.world().createObject(name, parent);
        o.localPosition = position;
        if (body != Body::None) o.addComponent<PhysicsBody>().isKinematic = body == Body::Kinematic;
        // The casts give both branches the common type Collider&, which the conditional needs to
        // yield a reference to either shape.
        Collider& c = sphere ? static_cast<Collider&>(o.addComponent<SphereCollider>())
                             : static_cast<Collider&>(o.addComponent<BoxCollider>());
        c.isTrigger = trigger;
        return o;
    }
    // Adds a new listener on each call, so calling it twice on one object gives two that write to
    // the same log.
    Listener& listen(SceneObject& o) {
        Listener& l = o.addComponent<Listener>();
        l.log = &log;
        return l;
    }
    // 0.02 s: one physics step a frame.
    void frames(int n, float dt = 0.02f) { EngineFixture::frames(n, dt); }
};

TEST(TriggerTest, EnterStayAndLeaveReachBothSidesInAStableOrder) {
    Scene s;
    SceneObject& rider = s.add("Rider", {-5, 0, 0}, true, Body::Kinematic);
    SceneObject& gate = s.add("Gate", {0, 0, 0}, false, Body::None, false);
    s.listen(rider);
    s.listen(gate);
    // Frame 0 runs with the two apart. It logs nothing, which puts the enter in frame 1.
    s.frames(1);
    rider.setPosition({0.2f, 0, 0});
    s.frames(3);
    rider.setPosition({5, 0, 0});
    // The leave comes in the first of these frames, and the second shows that it is not repeated.
    s.frames(2);
    EXPECT_THAT(s.log, ElementsAre("1 Rider enter Gate", "1 Gate enter Rider", "2 Rider stay Gate",
                                   "2 Gate stay Rider", "3 Rider stay Gate", "3 Gate stay Rider",
                                   "4 Rider exit Gate", "4 Gate exit Rider"));
}

// Overlapping from the start: enter on the first step, then a stay on every step after it.
TEST(TriggerTest, StayComesOnEveryPhysicsStepOfScaledTime) {
    struct Case {
        float dt;
        float timeScale;
        int frames;
        // Expected in total: frames * dt * timeScale / 0.02. Ten frames of 0.1 make one second and
        // so 50 steps, while a time scale of 0 makes none.
        int steps;
    };
    const Case cases[] = {
        {1.0f / 60, 1, 60, 50},    {1.0f / 30, 1, 30, 50},  {0.05f, 1, 20, 50},    {0.1f, 1, 10, 50},
        {1.0f / 60, 0.5f, 60, 25}, {1.0f / 60, 2, 60, 100}, {1.0f / 60, 0, 60, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dt " << c.dt << ", time scale " << c.timeScale);
        Scene s;
        SceneObject& rider = s.add("Rider", {0, 0, 0}, true, Body::Kinematic);
        s.add("Zone", {0.5f, 0, 0}, false, Body::None);
        Listener& l = s.listen(rider);
        s.engine.time().setTimeScale(c.timeScale);
        // The even share of steps for a frame, usually not a whole number. A dt of 0.05 gives 2.5,
        // so frames have to alternate between 2 and 3 steps, which is why the check below allows a
        // difference of up to one.
        const double perFrame = static_cast<double>(c.dt * c.timeScale) / Time::kFixedDeltaTime;
        std::size_t before = 0;
        for (int f = 0; f < c.frames; ++f) {
            s.engine.frame(c.dt);
            const double stepsNow = static_cast<double>(l.fixedDeltas.size() - before);
            EXPECT_LE(std::fabs(stepsNow - perFrame), 1.0) << "frame " << f;
            before = l.fixedDeltas.size();
        }
        EXPECT_EQ(static_cast<int>(l.fixedDeltas.size()), c.steps);
        // Compared exactly: inside fixedUpdate the delta is the fixed step itself, whatever the
        // frame time or time scale.
        for (float d : l.fixedDeltas)
            EXPECT_EQ(d, Time::kFixedDeltaTime) << "deltaTime inside fixedUpdate";
        // Matches the end of the line, since the frame number in front differs from line to line.
        const auto count = [&](const std::string& what) {
            return std::count_if(s.log.begin(), s.log.end(),
                                 [&](const std::string& line) { return line.ends_with(what); });
        };
        EXPECT_EQ(count("enter Zone"), c.steps > 0 ? 1 : 0);
        // The first step is the enter and each later one a stay, so 50 steps give 49. The maximum
        // covers the case without steps, which would otherwise expect -1.
        EXPECT_EQ(count("stay Zone"), std::max(0, c.steps - 1));
    }
}

TEST(TriggerTest, APairIsTestedOnlyWhenOneSideMovesWithABody) {
    struct Case {
        const char* name;
        Body triggerBody;
        Body otherBody;
        bool bodyOnTriggerParent;
        bool heard;
    };
    const Case cases[] = {
        {"no body on either side", Body::None, Body::None, false, false},
        {"a body on the trigger", Body::Kinematic, Body::None, false, true},
        {"a body on the other collider", Body::None, Body::Kinematic, false, true},
        {"a moving body on the other collider", Body::None, Body::Moving, false, true},
        {"bodies on both", Body::Kinematic, Body::Kinematic, false, true},
        {"a body on the trigger's parent", Body::None, Body::None, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        // The zone hangs below a holder in every case, so the cases differ only in where the
        // bodies are.
        SceneObject& holder = s.engine.world().createObject("Holder");
        if (c.bodyOnTriggerParent) holder.addComponent<PhysicsBody>().isKinematic = true;
        SceneObject& zone = s.add("Zone", {0, 0, 0}, true, c.triggerBody, false, &holder);
        // At 0.3 from the zone's centre the two overlap from the start. Silence can therefore only
        // mean that the pair was not tested.
        s.add("Horse", {0.3f, 0, 0}, false, c.otherBody);
        s.listen(zone);
        s.frames(2);
        const Lines expected = c.heard ? Lines{"0 Zone enter Horse", "1 Zone stay Horse"} : Lines{};
        EXPECT_EQ(s.log, expected);
    }
}

// The zone's partner goes away in one of several ways before frame 3, and comes back before frame 5
// where it can. The zone's behaviour logs its updates too, to show when in the frame the leave comes.
TEST(TriggerTest, LeaveComesWhenThePartnerIsDisabledDeactivatedOrRemoved) {
    // `change` is applied before frame 3 and `undo` before frame 5. A removed object cannot come
    // back, so those cases have no undo and their log ends without a second enter.
    struct Case {
        const char* name;
        std::function<void(SceneObject& rider)> change;
        std::function<void(SceneObject& rider)> undo;
        Lines zoneLog; // frames 2 to 5
    };
    // Asks for the base type, so the lookup does not depend on the collider's shape.
    auto collider = [](SceneObject& o) { return o.getComponent<Collider>(); };
    const Case cases[] = {
        {"collider disabled",
         [&](SceneObject& r) { collider(r)->setEnabled(false); },
         [&](SceneObject& r) { collider(r)->setEnabled(true); },
         {"2 Zone stay Rider", "2 Zone update", "3 Zone exit Rider", "3 Zone update", "4 Zone update",
          "5 Zone enter Rider", "5 Zone update"}},
        {"object deactivated",
         [](SceneObject& r) { r.setActive(false); },
         [](SceneObject& r) { r.setActive(true); },
         {"2 Zone stay Rider", "2 Zone update", "3 Zone exit Rider", "3 Zone update", "4 Zone update",
          "5 Zone enter Rider", "5 Zone update"}},
        {"parent deactivated",
         [](SceneObject& r) { r.parent()->setActive(false); },
         [](SceneObject& r) { r.parent()->setActive(true); },
         {"2 Zone stay Rider", "2 Zone update", "3 Zone exit Rider", "3 Zone update", "4 Zone update",
          "5 Zone enter Rider", "5 Zone update"}},
        // Removal waits for the end of the frame: the pair stays through frame 3's step.
        {"object removed",
         [](SceneObject& r) { r.world().remove(r); },
         nullptr,
         {"2 Zone stay Rider", "2 Zone update", "3 Zone stay Rider", "3 Zone update", "3 Zone exit Rider",
          "4 Zone update", "5 Zone update"}},
        {"parent removed",
         [](SceneObject& r) { r.world().remove(*r.parent()); },
         nullptr,
         {"2 Zone stay Rider", "2 Zone update", "3 Zone stay Rider", "3 Zone update", "3 Zone exit Rider",
          "4 Zone update", "5 Zone update"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        // Each case gets this parent, so deactivating or removing it can be compared with doing
        // the same to the rider itself.
        SceneObject& mount = s.engine.world().createObject("Mount");
        SceneObject& rider = s.add("Rider", {0, 0, 0}, false, Body::Kinematic, true, &mount);
        SceneObject& zone = s.add("Zone", {0, 0, 0}, true, Body::None, false);
        Listener& l = s.listen(zone);
        // Frames 0 and 1 bring the enter and the first stay. They are cleared from the log below,
        // so the expected lines begin with a pair already in contact.
        s.frames(2);
        l.logUpdates = true;
        s.log.clear();
        s.frames(1);
        c.change(rider);
        s.frames(2);
        // An empty std::function throws when called, so the cases without an undo have to be
        // skipped.
        if (c.undo) c.undo(rider);
        s.frames(1);
        EXPECT_EQ(s.log, c.zoneLog);
    }
}

TEST(TriggerTest, NotificationsReachDisabledBehavioursOfAnActiveObject) {
    Scene s;
    SceneObject& rider = s.add("Rider", {-5, 0, 0}, true, Body::Kinematic);
    SceneObject& gate = s.add("Gate", {0, 0, 0}, false, Body::None);
    Listener& first = s.listen(gate);
    Listener& second = s.listen(gate);
    // Disabled before any frame runs, so the first listener logs no update in the whole test and
    // yet must hear both the enter and the leave.
    first.setEnabled(false);
    first.logUpdates = second.logUpdates = true;
    s.frames(1);
    rider.setPosition({0, 0, 0});
    s.frames(1);
    // Now both listeners are disabled. Frame 2 shows two leaves and no update, while frame 1 still
    // had one update from this listener.
    second.setEnabled(false);
    rider.setPosition({5, 0, 0});
    s.frames(1);
    EXPECT_THAT(s.log, ElementsAre("0 Gate update", "1 Gate enter Rider", "1 Gate enter Rider",
                                   "1 Gate update", "2 Gate exit Rider", "2 Gate exit Rider"));
}

TEST(TriggerTest, SolidPairsReportOneCollisionEnterAndNoTriggerNotices) {
    Scene s;
    SceneObject& horse = s.add("Horse", {-5, 0, 0}, false, Body::Kinematic);
    SceneObject& fence = s.add("Fence", {0, 0, 0}, false, Body::None, false);
    // Three units above the fence, so the horse touches one of them at a time and each jump ends
    // one contact.
    SceneObject& zone = s.add("Zone", {0, 3, 0}, true, Body::None, false);
    s.listen(horse);
    s.listen(fence);
    s.listen(zone);
    s.frames(1);
    horse.setPosition({0, 0, 0});
    // Only the first of these steps logs anything: a solid pair has no line for staying in
    // contact, and none for parting when the horse jumps away afterwards.
    s.frames(4); // overlapping the fence for four steps
    horse.setPosition({0, 3, 0});
    s.frames(2); // now inside the trigger zone only
    horse.setPosition({0, 0, 0});
    s.frames(1); // back on the fence: a new contact
    EXPECT_THAT(s.log, ElementsAre("1 Horse collision Fence", "1 Fence collision Horse", "5 Horse enter Zone",
                                   "5 Zone enter Horse", "6 Horse stay Zone", "6 Zone stay Horse",
                                   // one step's notices come in pair order (by collider, oldest first)
                                   "7 Horse collision Fence", "7 Fence collision Horse", "7 Horse exit Zone",
                                   "7 Zone exit Horse"));
}

// When a move is seen: the physics step tests the positions of that moment.
TEST(TriggerTest, AMoveIsSeenAtTheNextPhysicsStep) {
    struct Case {
        const char* name;
        // Either moves the rider directly or installs a hook that does so later. It runs before
        // the common loop and may use up frames of its own.
        std::function<void(Scene&, SceneObject& rider, Listener& l)> arrange;
        int enterFrame;
    };
    const Vec3 inside{0, 0, 0};
    const Case cases[] = {
        {"moved between frames 1 and 2",
         [&](Scene& s, SceneObject& r, Listener&) {
             // Uses up frames 0 and 1, so the move falls just before frame 2 and that frame's step
             // sees it.
             s.frames(2);
             r.setPosition(inside);
         },
         2},
        {"moved in update of frame 2",
         [&](Scene&, SceneObject& r, Listener& l) {
             // Updates run after the frame's physics step, so the overlap is found one frame
             // later, in 3. `inside` is copied into the hook; `r` refers to the rider, which
             // outlives the call to arrange.
             l.onUpdate = [&r, inside](Listener& self) {
                 if (self.engine().time().frameCount() == 2) r.setPosition(inside);
             };
         },
         3},
        {"moved in fixedUpdate of frame 2",
         [&](Scene&, SceneObject& r, Listener& l) {
             // fixedUpdate runs before the overlap test of the same step, so this move still
             // counts in frame 2.
             l.onFixedUpdate = [&r, inside](Listener& self) {
                 if (self.engine().time().frameCount() == 2) r.setPosition(inside);
             };
         },
         2},
        {"carried by its velocity, one unit a step",
         [&](Scene&, SceneObject& r, Listener&) {
             // The rider was created kinematic, and velocity carries only a body that is not.
             r.getComponent<PhysicsBody>()->isKinematic = false;
             r.getComponent<PhysicsBody>()->velocity = {50, 0, 0};
             // The rider's radius and the gate's half width are 0.5 each, so they meet once the
             // centres are within 1. At -1.2 they are still apart; the third step falls in frame
             // 2.
             r.setPosition({-3.2f, 0, 0}); // -2.2, -1.2, then -0.2: overlapping on the third step
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        SceneObject& rider = s.add("Rider", {-5, 0, 0}, true, Body::Kinematic);
        s.add("Gate", {0, 0, 0}, false, Body::None, false);
        Listener& l = s.listen(rider);
        c.arrange(s, rider, l);
        // Runs up to a frame number instead of for a fixed count, because the first case has
        // already used two frames.
        while (s.engine.time().frameCount() < 6)
            s.frames(1);
        ASSERT_FALSE(s.log.empty());
        // Only the first line matters here; the stays that follow depend on how long the rider
        // remains in the gate.
        EXPECT_EQ(s.log.front(), std::to_string(c.enterFrame) + " Rider enter Gate");
    }
}

} // namespace
} // namespace paddock
