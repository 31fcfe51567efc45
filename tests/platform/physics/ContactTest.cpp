// Solid colliders keep bodies out: a moving body is pushed back to the face it ran into and loses the
// speed into it, two moving bodies share the push, kinematic bodies and frozen axes are not pushed, and
// triggers never push. A collider disabled by an earlier notice of a step hears no more enters in it.
#include "platform/physics/Contact.h"
#include "platform/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsBody.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace paddock {
namespace {

// Contacts are first checked on their own by calling contactBetween on placed colliders, with no
// frame run. The remaining tests look at what contacts do: Scene builds box objects with or
// without a PhysicsBody, frames() runs the engine, and positions or received notices are read
// afterwards. A frame here lasts 0.02 seconds, one physics step. Changes made between frames
// therefore take effect together in the next step.
struct Scene {
    Engine engine;
    SceneObject& box(const char* name, Vec3 position, Vec3 size, bool body, bool trigger = false) {
        SceneObject& o = engine.world().createObject(name);
        o.localPosition = position;
        if (body) o.addComponent<PhysicsBody>();
        BoxCollider& c = o.addComponent<BoxCollider>();
        c.size = size;
        c.isTrigger = trigger;
        return o;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.frame(0.02f);
    }
};

TEST(ContactTest, ContactDepthAndNormalForEachShapePair) {
    Engine engine;
    auto& a = engine.world().createObject("A");
    auto& b = engine.world().createObject("B");
    auto& boxA = a.addComponent<BoxCollider>();
    auto& boxB = b.addComponent<BoxCollider>();
    // The unit boxes overlap by 0.2 along x but by 0.9 along z. The contact takes the axis with
    // the least overlap, the shortest way out.
    b.localPosition = {0.8f, 0, 0.1f};
    auto c = contactBetween(boxA, boxB);
    ASSERT_TRUE(c);
    EXPECT_NEAR(c->depth, 0.2f, 1e-5);
    EXPECT_NEAR(c->normal.x, 1.0f, 1e-5);

    b.setEulerAngles({0, 45, 0});
    b.localPosition = {0, 0, -1.0f}; // a corner of B pokes into A from below
    c = contactBetween(boxA, boxB);
    ASSERT_TRUE(c);
    EXPECT_NEAR(c->normal.z, -1.0f, 1e-5);
    // Turned by 45 degrees, B reaches sqrt(0.5), about 0.707, along z and A reaches 0.5. With
    // centres 1 apart that leaves a depth of about 0.207.
    EXPECT_NEAR(c->depth, 0.5f + std::sqrt(0.5f) - 1.0f, 1e-4);

    auto& s = engine.world().createObject("S");
    auto& sphere = s.addComponent<SphereCollider>();
    s.localPosition = {0, 0.8f, 0};
    c = contactBetween(boxA, sphere);
    ASSERT_TRUE(c);
    EXPECT_NEAR(c->depth, 0.2f, 1e-5);
    EXPECT_NEAR(c->normal.y, 1.0f, 1e-5);
    c = contactBetween(sphere, boxA);
    ASSERT_TRUE(c);
    EXPECT_NEAR(c->normal.y, -1.0f, 1e-5) << "from the first collider towards the second";
    s.localPosition = {0, 0.1f, 0}; // centre inside the box: out through the nearest face
    c = contactBetween(boxA, sphere);
    ASSERT_TRUE(c);
    // The top face is 0.4 above the centre, and the sphere's radius of 0.5 has to clear it as
    // well: 0.4 + 0.5 = 0.9.
    EXPECT_NEAR(c->depth, 0.9f, 1e-5);
    s.localPosition = {0, 3, 0};
    EXPECT_FALSE(contactBetween(boxA, sphere));
}

TEST(ContactTest, AMovingBodyStopsAtTheFaceOfASolid) {
    const struct {
        const char* name;
        bool kinematic;
        bool frozenX;
        bool trigger;
        // Unhindered, the mover travels 6 units to x = 3. The wall's face is at -0.5 and the
        // mover's half width is 0.5, so a stopped one rests at -1.
        float expectedX; // after 2 seconds at 3 units a second from x = -3
    } cases[] = {
        {"stopped at the face", false, false, false, -1.0f},
        {"a kinematic body passes", true, false, false, 3.0f},
        {"a trigger does not stop it", false, false, true, 3.0f},
    };
    for (const auto& c : cases) {
        Scene s;
        SceneObject& mover = s.box("Mover", {-3, 0, 0}, {1, 1, 1}, true);
        s.box("Wall", {0, 0, 0}, {1, 2, 4}, false, c.trigger);
        auto* body = mover.getComponent<PhysicsBody>();
        body->isKinematic = c.kinematic;
        for (int i = 0; i < 100; ++i) {
            // A kinematic body is moved by hand, 0.06 a step to match 3 units a second. The other
            // gets its speed again each frame, since a contact takes it away and the mover must
            // keep pressing on the wall.
            if (c.kinematic)
                mover.translate({0.06f, 0, 0});
            else
                body->velocity.x = 3.0f;
            s.frames(1);
        }
        EXPECT_NEAR(mover.position().x, c.expectedX, 1e-3) << c.name;
    }
}

TEST(ContactTest, TwoMovingBodiesShareThePushAndFrozenAxesStay) {
    Scene s;
    SceneObject& a = s.box("A", {0, 0, 0}, {1, 1, 1}, true);
    SceneObject& b = s.box("B", {0.6f, 0, 0}, {1, 1, 1}, true);
    s.frames(1);
    // The boxes overlap by 1 - 0.6 = 0.4, and each gives way by half of that: 0 to -0.2 and 0.6 to
    // 0.8.
    EXPECT_NEAR(a.position().x, -0.2f, 1e-4);
    EXPECT_NEAR(b.position().x, 0.8f, 1e-4);

    SceneObject& pinned = s.box("Pinned", {10, 0, 0}, {1, 1, 1}, true);
    pinned.getComponent<PhysicsBody>()->freezePosition = {true, false, false};
    // The post has no body and the pinned box may not move along x, so the overlap of 0.4 simply
    // remains.
    s.box("Post", {10.6f, 0, 0}, {1, 1, 1}, false);
    s.frames(1);
    EXPECT_NEAR(pinned.position().x, 10.0f, 1e-5) << "frozen along x, so not pushed";
}

class Finish : public Behaviour {
public:
    static constexpr const char* className = "Finish";
    static void describe(ClassBuilder<Finish>&) {}
    std::vector<std::string> arrivals;
    void onTriggerEnter(Collider& other) override {
        arrivals.push_back(other.object().name());
        // Runs in the middle of handing out the step's notices, while the second runner's enter is
        // still to come.
        object().getComponent<BoxCollider>()->setEnabled(false);
    }
};

TEST(ContactTest, AColliderDisabledByANoticeTakesNoMoreEntersInThatStep) {
    Scene s;
    SceneObject& line = s.box("Line", {0, 0, 0}, {4, 2, 1}, false, true);
    Finish& finish = line.addComponent<Finish>();
    for (const char* name : {"First", "Second"}) {
        SceneObject& runner = s.box(name, {0, 0, 5}, {1, 1, 1}, true, true);
        runner.getComponent<PhysicsBody>()->isKinematic = true;
    }
    // A step with both runners clear of the line at z = 5, so that both overlaps are new in the
    // next one.
    s.frames(1);
    s.engine.world().find("First")->setPosition({-1, 0, 0});
    s.engine.world().find("Second")->setPosition({1, 0, 0});
    s.frames(1); // both arrive in one step
    EXPECT_EQ(finish.arrivals, std::vector<std::string>{"First"});
}

} // namespace
} // namespace paddock
