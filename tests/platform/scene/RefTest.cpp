// References that never dangle: a Ref to a removed object or component reads empty once the removal has
// taken effect at the end of the frame (not before), and a reused slot does not bring an old Ref back.
#include "platform/Engine.h"
#include "platform/behaviour/ClassBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace paddock {
namespace {

// Behaviour whose references the tests probe at two moments: update, which the frame runs itself,
// and Look, which is reached by name through invoke. Both test target as a bool and append a line
// that tells them apart, so the order of seen also shows the order of the calls.
class Holder : public Behaviour {
public:
    static constexpr const char* className = "Holder";
    static void describe(ClassBuilder<Holder>& c) { c.op("Look", &Holder::Look, "reads the reference"); }

    Ref<SceneObject> target;
    Ref<Holder> partner;
    std::vector<std::string> seen;
    void update() override { seen.push_back(target ? "update sees target" : "update sees nothing"); }
    void Look() { seen.push_back(target ? "call sees target" : "call sees nothing"); }
};

TEST(RefTest, ARemovedTargetReadsEmptyFromTheEndOfTheFrame) {
    Engine engine;
    SceneObject& watcher = engine.world().createObject("Watcher");
    Holder& holder = watcher.addComponent<Holder>();
    SceneObject& doomed = engine.world().createObject("Doomed");
    SceneObject& child = engine.world().createObject("Child", &doomed);
    Holder& doomedHolder = doomed.addComponent<Holder>();
    holder.target = &doomed;
    holder.partner = &doomedHolder;
    const Ref<SceneObject> childRef = &child;
    const Ref<Component> asComponent = holder.partner; // a Ref converts to a Ref of a base class
    engine.frame(0.02f);

    engine.world().remove(doomed);
    // A delay of zero does not run the call here. It runs in the coming frame after update, which
    // is why "call sees target" is the last entry expected below.
    holder.invoke("Look", 0.0f);
    EXPECT_TRUE(doomed.removalPending());
    EXPECT_EQ(holder.target.get(), &doomed) << "until the end of the frame the object stands";
    engine.frame(0.02f);
    EXPECT_EQ(holder.seen,
              (std::vector<std::string>{"update sees target", "update sees target", "call sees target"}));

    EXPECT_FALSE(holder.target);
    EXPECT_EQ(holder.target.get(), nullptr);
    EXPECT_FALSE(holder.partner);
    EXPECT_FALSE(asComponent);
    EXPECT_FALSE(childRef) << "children go with their parent";
    EXPECT_TRUE(holder.target == nullptr);
    // The watcher still stands, so its update runs once more and takes the other branch.
    engine.frame(0.02f);
    EXPECT_EQ(holder.seen.back(), "update sees nothing");
}

TEST(RefTest, AReusedSlotDoesNotReviveAnOldRef) {
    Engine engine;
    SceneObject& first = engine.world().createObject("First");
    const Ref<SceneObject> old = &first;
    // Copied by value before the removal, because first must not be touched once the frame has
    // ended.
    const auto oldKey = first.slotKey();
    engine.world().remove(first);
    engine.frame(0.02f);

    SceneObject& second = engine.world().createObject("Second");
    // An assertion that stops the test: with a different index the checks below would pass without
    // proving anything.
    ASSERT_EQ(second.slotKey().index, oldKey.index)
        << "the freed slot is reused, so the test means something";
    // Same index, new generation: this difference is what lets old read empty although its slot is
    // occupied again.
    EXPECT_NE(second.slotKey().generation, oldKey.generation);
    EXPECT_FALSE(old);
    EXPECT_NE(old.get(), &second);
    const Ref<SceneObject> fresh = &second;
    EXPECT_EQ(fresh.get(), &second);
    EXPECT_FALSE(fresh == old);
}

TEST(RefTest, ObjectsClearedWithTheSceneReadEmptyKeptObjectsDoNot) {
    Engine engine;
    SceneObject& scenery = engine.world().createObject("Scenery");
    SceneObject& fader = engine.world().createObject("Fader");
    engine.world().keepAlive(fader);
    const Ref<SceneObject> a = &scenery, b = &fader;
    // No frame runs between this call and the checks, so clearing empties the Ref at once, unlike
    // remove.
    engine.world().clearScene();
    EXPECT_FALSE(a);
    EXPECT_EQ(b.get(), &fader);
    EXPECT_FALSE(Ref<SceneObject>());
    EXPECT_FALSE(Ref<SceneObject>(nullptr));
}

} // namespace
} // namespace paddock
