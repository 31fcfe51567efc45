// The world's look-ups (path, name, tag), tag changes, objects kept across scene loads, delayed removal
// and re-parenting that keeps the world pose.
#include "platform/Engine.h"
#include "platform/behaviour/ClassBuilder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace paddock {
namespace {

using ::testing::ElementsAre;

// A null result becomes "none", so a failed look-up can be compared as text like a found one.
// Paths start with a slash, so "none" can't be mistaken for one.
std::string pathOf(const SceneObject* o) {
    return o ? o->path() : "none";
}

// Keeps the order of the input, so ElementsAre on the result checks order as well as membership.
// Entries are dereferenced unchecked and must not be null.
std::vector<std::string> paths(const std::vector<SceneObject*>& objects) {
    std::vector<std::string> out;
    for (const SceneObject* o : objects)
        out.push_back(o->path());
    return out;
}

// /Level/Horses/Horse0, /Level/Horses/Horse1 (inactive), /Level/Gate, /HUD/Gate, /Fader (kept alive).
struct Tree {
    Engine engine;
    // Each initializer below uses members declared above it, so the declaration order must stay.
    // It is also the scene order: Level comes before HUD, which is why a search for "Gate" by name
    // ends at /Level/Gate.
    World& world = engine.world();
    SceneObject& level = world.createObject("Level");
    SceneObject& horses = world.createObject("Horses", &level);
    SceneObject& horse0 = world.createObject("Horse0", &horses);
    SceneObject& horse1 = world.createObject("Horse1", &horses);
    SceneObject& levelGate = world.createObject("Gate", &level);
    SceneObject& hud = world.createObject("HUD");
    SceneObject& hudGate = world.createObject("Gate", &hud);
    SceneObject& fader = world.createObject("Fader");
    Tree() {
        horse1.setActive(false);
        world.keepAlive(fader);
    }
};

TEST(WorldTest, FindsByPathAndByName) {
    Tree t;
    // The expected side is a plain C string, but pathOf returns std::string, so the comparison is
    // by content and not by pointer.
    const std::pair<const char*, const char*> cases[] = {
        {"/Level", "/Level"},
        {"/Level/Horses/Horse0", "/Level/Horses/Horse0"},
        {"/Level/Horses/Horse1", "/Level/Horses/Horse1"}, // inactive objects are found too
        {"/HUD/Gate", "/HUD/Gate"},
        {"/Fader", "/Fader"}, // kept alive
        {"Horse1", "/Level/Horses/Horse1"},
        {"Gate", "/Level/Gate"}, // depth first, scene order
        {"Fader", "/Fader"},
        {"/Horses", "none"},       // not a root
        {"/Level/Horse0", "none"}, // not a direct child
        {"/Level/Horses/Horse9", "none"},
        {"Level/Horses", "none"}, // without the slash it is a name
        {"/", "none"},
        {"", "none"},
        {"horse0", "none"}, // names are exact
    };
    for (const auto& [query, expected] : cases)
        EXPECT_EQ(pathOf(t.world.find(query)), expected) << query;
}

TEST(WorldTest, FindWithTagReturnsOnlyActiveObjectsInTaggingOrder) {
    Tree t;
    const TagId horse("Horse"), player("Player");
    // Tagged in the opposite order to creation, so that tagging order and scene order give
    // different answers below.
    t.horse1.setTag(horse);
    t.horse0.setTag(horse);
    t.levelGate.setTag(player);
    EXPECT_EQ(pathOf(t.world.findWithTag(horse)), "/Level/Horses/Horse0") << "Horse1 is inactive";
    // Horse1 kept its place in the tag order while inactive, so it comes first again without being
    // tagged anew.
    t.horse1.setActive(true);
    EXPECT_EQ(pathOf(t.world.findWithTag(horse)), "/Level/Horses/Horse1") << "tagged first";
    EXPECT_THAT(paths(t.world.findAllWithTag(horse)),
                ElementsAre("/Level/Horses/Horse1", "/Level/Horses/Horse0"));
    EXPECT_EQ(pathOf(t.world.findWithTag("Horse")), "/Level/Horses/Horse1") << "by name";

    // Both horses keep their own active flag. They drop out only through the parent, and switching
    // the parent back on restores both.
    t.horses.setActive(false); // both, through their parent
    EXPECT_EQ(t.world.findWithTag(horse), nullptr);
    EXPECT_TRUE(t.world.findAllWithTag(horse).empty());
    t.horses.setActive(true);

    // Changing the tag takes Horse1 out of the horse list and appends it to the player list,
    // behind the gate that was tagged earlier.
    t.horse1.setTag(player);
    EXPECT_EQ(pathOf(t.world.findWithTag(horse)), "/Level/Horses/Horse0");
    EXPECT_THAT(paths(t.world.findAllWithTag(player)), ElementsAre("/Level/Gate", "/Level/Horses/Horse1"));
    EXPECT_EQ(t.horse1.tag(), "Player");
    EXPECT_TRUE(t.horse1.compareTag(player));
    EXPECT_FALSE(t.horse1.compareTag(horse));

    t.horse1.setTag(TagId());
    EXPECT_EQ(t.horse1.tag(), "Untagged");
    EXPECT_THAT(paths(t.world.findAllWithTag(player)), ElementsAre("/Level/Gate"));
    EXPECT_EQ(t.world.findWithTag("NeverUsed"), nullptr);

    // Horse0 is the last object still tagged as a horse, so a null result proves that it left the
    // index. The frame is needed because removal takes effect at a frame's end.
    t.world.remove(t.horse0);
    t.engine.frame(0.02f);
    EXPECT_EQ(t.world.findWithTag(horse), nullptr) << "a removed object leaves the tag index";
}

TEST(WorldTest, KeptAliveObjectsSurviveASceneClear) {
    Tree t;
    // The engine's own keep-alive objects (the ad panel) come on top of the tree's.
    Engine bare;
    const std::size_t ownRoots = bare.world().keptAlive().size();
    const std::size_t ownObjects = bare.world().objectCount();
    SceneObject& overlay = t.world.createObject("Overlay", &t.fader);
    SceneObject& rider = t.world.createObject("Rider", &t.horse0);
    // Must come before the clear: Rider hangs below Level, which the clear removes with its
    // subtree. Overlay needs no call of its own, since it goes with its kept parent Fader.
    t.world.keepAlive(rider); // a child becomes a kept root
    t.world.clearScene();
    EXPECT_EQ(t.world.find("/Level"), nullptr);
    EXPECT_EQ(pathOf(t.world.find("Overlay")), "/Fader/Overlay");
    EXPECT_EQ(&overlay, t.world.find("/Fader/Overlay"));
    EXPECT_EQ(pathOf(t.world.find("/Rider")), "/Rider");
    EXPECT_TRUE(t.world.roots().empty());
    // Two more roots, Fader and Rider. The object count below is three more, as Overlay is an
    // object but not a root.
    EXPECT_EQ(t.world.keptAlive().size(), ownRoots + 2);
    EXPECT_EQ(t.world.objectCount(), ownObjects + 3);

    // Moved under a scene object, a kept object belongs to that scene from then on.
    SceneObject& menu = t.world.createObject("Menu");
    rider.setParent(&menu);
    t.world.clearScene();
    EXPECT_EQ(t.world.find("Rider"), nullptr);
    // Rider went with Menu, which leaves Fader and Overlay.
    EXPECT_EQ(t.world.objectCount(), ownObjects + 2);
}

TEST(WorldTest, DelayedRemovalWaitsForItsTimeInScaledSeconds) {
    struct Case {
        float timeScale;
        float delay;
        int lastFrameStanding;
    };
    // Frames count from 0. At time scale 0.5 each frame adds 1/120 of a scaled second, so a delay
    // of 1 is over in frame 120, after 121 calls of frame().
    const Case cases[] = {{1, 0, 0}, {1, 1, 60}, {0.5f, 1, 120}, {1, 0.5f, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "delay " << c.delay << " at time scale " << c.timeScale);
        Engine engine;
        engine.time().setTimeScale(c.timeScale);
        SceneObject& o = engine.world().createObject("Dust");
        // The loop watches this reference, which turns false once the object is gone; the plain
        // reference o must not be used after that.
        const Ref<SceneObject> ref = &o;
        engine.world().remove(o, c.delay);
        EXPECT_EQ(o.removalPending(), c.delay == 0);
        int frames = 0;
        // The cap turns a removal that never happens into a failed expectation instead of an
        // endless loop. The longest case needs 121 frames.
        while (ref && frames < 500) {
            engine.frame(1.0f / 60);
            ++frames;
        }
        EXPECT_EQ(frames - 1, c.lastFrameStanding) << "the frame whose end removed it";
    }
}

TEST(WorldTest, SetParentKeepsTheWorldPoseUnlessAskedNot) {
    struct Case {
        Vec3 parentPosition;
        Vec3 parentEuler;
        Vec3 parentScale;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
        {{10, 0, -4}, {0, 90, 0}, {1, 1, 1}},
        {{1, 2, 3}, {30, 45, 10}, {2, 2, 2}},
        {{-3, 1, 7}, {0, 180, 0}, {0.5f, 3, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "parent at " << c.parentPosition.x << "," << c.parentPosition.y
                                        << "," << c.parentPosition.z);
        Engine engine;
        SceneObject& parent = engine.world().createObject("Parent");
        parent.localPosition = c.parentPosition;
        parent.setEulerAngles(c.parentEuler);
        parent.localScale = c.parentScale;
        SceneObject& o = engine.world().createObject("Object");
        const Vec3 position{4, -1, 2};
        const Quat rotation = quatFromEuler({10, 20, 30});
        // The object has no parent yet, so its world and local pose are the same. The comparisons
        // with local values further down rely on this.
        o.setPosition(position);
        o.setRotation(rotation);

        // The local pose is recomputed to hold the world pose. In the last case the offset from
        // the parent is (7, -2, -5); undoing the half turn gives (-7, -2, 5), and dividing by the
        // scale gives a local position of (-14, -0.667, 5).
        o.setParent(&parent);
        EXPECT_EQ(o.parent(), &parent);
        EXPECT_EQ(o.path(), "/Parent/Object");
        EXPECT_LT(distance(o.position(), position), 1e-4f);
        EXPECT_LT(angleBetween(o.rotation(), rotation), 0.01f);

        o.setParent(nullptr);
        EXPECT_EQ(o.path(), "/Object");
        EXPECT_LT(distance(o.localPosition, position), 1e-4f);
        EXPECT_LT(angleBetween(o.localRotation, rotation), 0.01f);

        // The step before left the local values equal to position and rotation. They now stay as
        // they are, so the world pose is the one that changes.
        o.setParent(&parent, /*keepWorldPose=*/false);
        EXPECT_LT(distance(o.localPosition, position), 1e-4f) << "the local values are kept instead";
    }
}

// Logs the callbacks in order, so a test sees each change of state and not just the final one.
class Toggles : public Behaviour {
public:
    static constexpr const char* className = "Toggles";
    static void describe(ClassBuilder<Toggles>&) {}
    std::vector<std::string> log;
    void onEnable() override { log.push_back("enable"); }
    void onDisable() override { log.push_back("disable"); }
};

TEST(WorldTest, SetParentFollowsTheNewParentsActiveStateAndRefusesCycles) {
    Engine engine;
    SceneObject& shelf = engine.world().createObject("Shelf");
    SceneObject& crate = engine.world().createObject("Crate");
    SceneObject& lid = engine.world().createObject("Lid", &crate);
    Toggles& toggles = lid.addComponent<Toggles>();
    engine.frame(0.02f);
    shelf.setActive(false);
    // Crate and Lid keep their own active flags; Lid goes inactive only because Shelf, now two
    // levels up, is inactive.
    crate.setParent(&shelf);
    EXPECT_FALSE(lid.activeInHierarchy());
    crate.setParent(nullptr);
    EXPECT_TRUE(lid.activeInHierarchy());
    // The first entry comes from the setup, the second from moving under the inactive shelf, the
    // third from moving back to the root.
    EXPECT_THAT(toggles.log, ElementsAre("enable", "disable", "enable"));

    crate.setParent(&lid); // into its own subtree: refused
    EXPECT_EQ(crate.parent(), nullptr);
    EXPECT_EQ(lid.parent(), &crate);
    // Crate is still the second root after Shelf, so the refused call left the order of the roots
    // alone too.
    EXPECT_EQ(crate.siblingIndex(), 1u);
    EXPECT_EQ(shelf.siblingIndex(), 0u);
}

} // namespace
} // namespace paddock
