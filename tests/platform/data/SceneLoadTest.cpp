// Scenes that load: nesting and world transforms, tags and active flags, references resolved after the
// whole scene (forward, by path, by implicit or named component), enumerations, includes in order, and
// templates whose copies point at their own parts. A test-only behaviour is registered in a registry of
// the test's own, next to the platform's components.
#include "platform/Engine.h"
#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassRegistry.h"
#include "platform/components/Camera.h"
#include "platform/components/ScreenFader.h"
#include "platform/data/JsonPrefab.h"
#include "platform/data/SceneError.h"
#include "platform/data/SceneFiles.h"
#include "platform/physics/Collider.h"
#include "platform/registerPlatform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/Harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace paddock {
namespace {

using test::TempDir;

// Scenes may give a coat by number, so the order here is part of the test data: Bay is 0, Chestnut
// 1, Grey 2 and Black 3. Moving a name changes what the numbers in
// EnumerationsTakeTheirNumberOrTheirName mean.
PADDOCK_ENUM(Coat, Bay, Chestnut, Grey, Black)

struct Stall {
    static constexpr const char* className = "Stall";
    // Stall is a plain record, not a component, so it is not added to the registry. It is read
    // through LoadProbe's stalls list, and these strings are the keys each entry may use.
    static void describe(ClassBuilder<Stall>& c) {
        c.field("door", &Stall::door, "the stall's door");
        c.field("number", &Stall::number, "the number on the door");
    }
    // Stays empty when the entry has no "door" key, as in the third stall of the reference test.
    Ref<SceneObject> door;
    int number = 0;
};

// One component with a field for each kind of value the tests load, two operations for button
// bindings to call, and counters that show what the engine did with it. It has no logic of its
// own, so a wrong value here points at loading, binding or the life cycle.
class LoadProbe : public Behaviour {
public:
    // The name a scene writes as "type", and the one component() puts in its error message.
    static constexpr const char* className = "LoadProbe";
    // The field strings are the JSON keys and the op strings are the names a binding gives as
    // "call". The scenes in this file spell them out, so renaming one here means renaming it there
    // too.
    static void describe(ClassBuilder<LoadProbe>& c) {
        c.field("target", &LoadProbe::target, "an object");
        c.field("camera", &LoadProbe::camera, "a camera");
        c.field("collider", &LoadProbe::collider, "any collider");
        c.field("partner", &LoadProbe::partner, "another probe");
        c.field("coat", &LoadProbe::coat, "an enum");
        c.field("coats", &LoadProbe::coats, "enums");
        c.field("stalls", &LoadProbe::stalls, "records with references");
        c.field("spawnable", &LoadProbe::spawnable, "a template");
        c.op("ping", &LoadProbe::ping, "counts pings");
        c.op("add", &LoadProbe::add, "adds to the sum");
    }
    Ref<SceneObject> target;
    Ref<Camera> camera;
    // Typed to the common base, so a sphere or a box fits; the reference test uses this to check
    // which of two candidates is taken.
    Ref<Collider> collider;
    Ref<LoadProbe> partner;
    // The initialiser is what remains when a scene does not mention the coat.
    Coat coat = Coat::Bay;
    std::vector<Coat> coats;
    std::vector<Stall> stalls;
    Prefab spawnable;

    // The counters and the sum are left out of describe(), so they are not scene fields: they
    // start at zero and change through the calls below.
    int awakes = 0;
    int starts = 0;
    int pings = 0;
    float sum = 0;
    void awake() override { ++awakes; }
    void start() override { ++starts; }
    void ping() { ++pings; }
    void add(float amount) { sum += amount; }
};

// Built on the first call and then shared by every test in the program. Being static, it outlives
// each fixture that hands it to its SceneFiles.
const ClassRegistry& loadClasses() {
    static const ClassRegistry registry = [] {
        ClassRegistry r;
        // Registering the platform's components as well lets a test scene put Camera, Text, Button
        // or a collider next to a LoadProbe.
        registerPlatformComponents(r);
        r.add<LoadProbe>();
        return r;
    }();
    return registry;
}

// A folder of scene files and an engine that loads from it with the test's classes.
class SceneLoad : public ::testing::Test {
protected:
    SceneLoad() : files_(dir_.path(), loadClasses()) { engine_.scenes().setSource(&files_); }

    void write(const std::string& relative, const std::string& text) { dir_.write(relative, text); }
    // Works in two steps: the first asks for the scene and the second builds it into the world. No
    // frame runs here, so a test that counts awakes or starts calls frames() afterwards.
    void load(const std::string& scene) {
        engine_.scenes().load(scene);
        engine_.scenes().applyPending(engine_.world());
    }
    // Advances by a fixed sixtieth of a second, so the tests do not depend on the real clock.
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine_.frame(1.0f / 60.0f);
    }
    // Throws instead of returning null, so a wrong path fails the test with that path in the
    // message. Inactive objects are found as well, which the tests of active flags rely on.
    SceneObject& object(const std::string& path) {
        SceneObject* o = engine_.world().find(path);
        if (!o) throw std::runtime_error("no object at " + path);
        return *o;
    }
    // Finds the object first, so a missing object and a missing component give different messages.
    // T needs a className for the second one.
    template <class T>
    T& component(const std::string& path) {
        T* c = object(path).getComponent<T>();
        if (!c) throw std::runtime_error("no " + std::string(T::className) + " on " + path);
        return *c;
    }
    // Keeps the order of the world's roots, because the tests compare it with the order in the
    // scene files.
    std::vector<std::string> rootNames() {
        std::vector<std::string> names;
        for (const auto& r : engine_.world().roots())
            names.push_back(r->name());
        return names;
    }

    // Must stay declared before files_: members are initialised in declaration order, and files_
    // is constructed from this folder's path.
    TempDir dir_;
    Engine engine_;
    SceneFiles files_;
};

// Compares each axis within 0.0001, since world values pass through quaternions and pick up
// rounding errors. EXPECT carries on after a failure, so all three axes are reported.
void expectNear(const Vec3& actual, const Vec3& expected) {
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-4f) << "axis " << i;
}

TEST_F(SceneLoad, ObjectsNestWithTransformsLocalToTheirParent) {
    write("S.json", R"({"scene": "S", "objects": [
      {"name": "Yard", "position": [10, 0, 0], "rotation": [0, 90, 0], "scale": [2, 2, 2],
       "children": [
         {"name": "Stable", "position": [1, 0, 0], "rotation": [0, 90, 0],
          "children": [{"name": "Stall", "position": [0, 0, 1]}]},
         {"name": "Gate"}]},
      {"name": "Field", "position": [0, 5, 0]}]})");
    load("S");
    EXPECT_EQ(rootNames(), (std::vector<std::string>{"Yard", "Field"}));
    SceneObject& yard = object("/Yard");
    // An assertion that stops the test, because the next lines index both children.
    ASSERT_EQ(yard.childCount(), 2u);
    EXPECT_EQ(yard.child(0)->name(), "Stable");
    EXPECT_EQ(yard.child(1)->name(), "Gate");
    EXPECT_EQ(object("/Yard/Stable/Stall").path(), "/Yard/Stable/Stall");
    EXPECT_EQ(object("/Yard/Stable/Stall").parent(), &object("/Yard/Stable"));

    // Local values are as written; world values go through the parents' scale, rotation and position.
    expectNear(object("/Yard/Stable").localPosition, Vec3(1, 0, 0));
    // Stable's local x of 1 is doubled by Yard's scale to 2, turned 90 degrees about y so that it
    // points along -z, then moved by Yard's position: (10, 0, -2).
    const Vec3 stable = Vec3(10, 0, 0) + quatFromEuler(Vec3(0, 90, 0)) * Vec3(2, 0, 0);
    expectNear(object("/Yard/Stable").position(), stable);
    expectNear(object("/Yard/Stable").eulerAngles(), Vec3(0, 180, 0));
    // The two quarter turns about y add up to 180 degrees. Stall's local z of 1 is still doubled
    // by Yard, as Stable adds no scale, so the offset becomes -2 along z and the result is (10, 0,
    // -4).
    const Vec3 stall = stable + quatFromEuler(Vec3(0, 180, 0)) * Vec3(0, 0, 2);
    expectNear(object("/Yard/Stable/Stall").position(), stall);
    // Gate gives no transform, so it sits at its parent's origin and inherits the scale of 2.
    expectNear(object("/Yard/Gate").position(), Vec3(10, 0, 0));
    expectNear(object("/Yard/Gate").lossyScale(), Vec3(2, 2, 2));
    expectNear(object("/Field").position(), Vec3(0, 5, 0));
}

TEST_F(SceneLoad, NamesTagsAndActiveFlagsHaveTheirDefaults) {
    write("S.json", R"({"scene": "S", "objects": [
      {"id": "horse0", "tag": "Player", "components": [{"type": "LoadProbe"}]},
      {},
      {"name": "Barn", "active": false,
       "children": [{"name": "Loft", "tag": "Hay", "components": [{"type": "LoadProbe"}]}]},
      {"name": "Shed", "components": [{"type": "LoadProbe", "enabled": false}, {"type": "ScreenFader", "enabled": false}]}]})");
    load("S");
    // An object without a name takes its id, or "GameObject".
    EXPECT_EQ(rootNames(), (std::vector<std::string>{"horse0", "GameObject", "Barn", "Shed"}));
    EXPECT_TRUE(object("/horse0").compareTag(TagId("Player")));
    EXPECT_EQ(object("/GameObject").tag(), "Untagged");
    EXPECT_EQ(engine_.world().findWithTag("Player"), &object("/horse0"));
    EXPECT_EQ(engine_.world().findWithTag("Hay"), nullptr); // inactive in the hierarchy

    SceneObject& loft = object("/Barn/Loft");
    EXPECT_FALSE(object("/Barn").activeSelf());
    // A child keeps its own flag when its parent is off; the inherited state is the separate
    // question asked on the next line.
    EXPECT_TRUE(loft.activeSelf());
    EXPECT_FALSE(loft.activeInHierarchy());
    // "enabled" is checked on the test's behaviour and on a platform component, as both must
    // accept the key.
    EXPECT_FALSE(component<LoadProbe>("/Shed").enabled());
    EXPECT_FALSE(component<ScreenFader>("/Shed").enabled());

    // Two frames, so that a count of 1 also shows that waking and starting are not repeated.
    frames(2);
    EXPECT_EQ(component<LoadProbe>("/horse0").awakes, 1);
    EXPECT_EQ(component<LoadProbe>("/horse0").starts, 1);
    EXPECT_EQ(loft.getComponent<LoadProbe>()->awakes, 0); // inactive objects do not wake
    // A disabled behaviour wakes with its object but does not start.
    EXPECT_EQ(component<LoadProbe>("/Shed").awakes, 1);
    EXPECT_EQ(component<LoadProbe>("/Shed").starts, 0);

    // Loft's own flag was on all along, so switching on the parent is enough to wake its probe and
    // let the tag search find it.
    object("/Barn").setActive(true);
    frames(1);
    EXPECT_EQ(loft.getComponent<LoadProbe>()->awakes, 1);
    EXPECT_EQ(engine_.world().findWithTag("Hay"), &loft);
}

TEST_F(SceneLoad, ReferencesResolveAfterTheWholeScene) {
    // First stands before the objects it names, and First and Second name each other, so no order
    // of building could resolve each reference as it is read.
    write("S.json", R"({"scene": "S", "objects": [
      {"id": "first", "name": "First", "components": [
        {"type": "LoadProbe",
         "target": {"ref": "later"},
         "camera": {"ref": "/Later/Eye"},
         "collider": {"ref": "later"},
         "partner": {"ref": "second"},
         "stalls": [{"door": {"ref": "later"}, "number": 1}, {"door": {"ref": "/First"}, "number": 2}, {"number": 3}]}]},
      {"id": "later", "name": "Later",
       "components": [{"type": "Text"}, {"type": "SphereCollider"}, {"type": "BoxCollider"}],
       "children": [{"id": "eye", "name": "Eye", "components": [{"type": "Camera"}]}]},
      {"id": "second", "name": "Second", "components": [
        {"type": "LoadProbe", "target": null, "collider": {"ref": "later", "component": "BoxCollider"},
         "camera": {"ref": "eye", "component": "Camera"}, "partner": {"ref": "first"}}]}]})");
    load("S");
    auto& first = component<LoadProbe>("/First");
    auto& second = component<LoadProbe>("/Second");
    EXPECT_EQ(first.target.get(), &object("/Later"));                               // forward, by id
    EXPECT_EQ(first.camera.get(), &component<Camera>("/Later/Eye"));                // by path
    EXPECT_EQ(first.collider.get(), object("/Later").getComponents<Collider>()[0]); // the first that fits
    // Later holds Text, SphereCollider and BoxCollider in that order. Text is no collider and is
    // passed over, and the sphere comes before the box.
    EXPECT_EQ(first.collider->classInfo().name, "SphereCollider");
    EXPECT_EQ(second.collider->classInfo().name, "BoxCollider"); // named
    EXPECT_EQ(second.camera.get(), &component<Camera>("/Later/Eye"));
    EXPECT_EQ(first.partner.get(), &second);
    EXPECT_EQ(second.partner.get(), &first);
    EXPECT_FALSE(second.target); // null leaves it empty
    ASSERT_EQ(first.stalls.size(), 3u);
    EXPECT_EQ(first.stalls[0].door.get(), &object("/Later"));
    EXPECT_EQ(first.stalls[1].door.get(), &object("/First"));
    EXPECT_FALSE(first.stalls[2].door);
    EXPECT_EQ(first.stalls[2].number, 3);
}

TEST_F(SceneLoad, EnumerationsTakeTheirNumberOrTheirName) {
    write("S.json", R"({"scene": "S", "objects": [
      {"name": "A", "components": [{"type": "LoadProbe", "coat": 2, "coats": ["Black", 0, "Chestnut", 3]}]},
      {"name": "B", "components": [{"type": "LoadProbe", "coat": "Chestnut"}]},
      {"name": "C", "components": [{"type": "LoadProbe"}]}]})");
    load("S");
    EXPECT_EQ(component<LoadProbe>("/A").coat, Coat::Grey);
    // Each element is read on its own, so names and numbers may mix in one list: "Black", 0,
    // "Chestnut", 3 gives Black, Bay, Chestnut, Black.
    EXPECT_EQ(component<LoadProbe>("/A").coats,
              (std::vector<Coat>{Coat::Black, Coat::Bay, Coat::Chestnut, Coat::Black}));
    EXPECT_EQ(component<LoadProbe>("/B").coat, Coat::Chestnut);
    EXPECT_EQ(component<LoadProbe>("/C").coat, Coat::Bay); // the member's initialiser
}

TEST_F(SceneLoad, IncludesJoinInOrderAndShareIds) {
    write("S.json", R"({"scene": "S", "include": ["levels/a.json", "b.json"],
      "objects": [{"id": "gm", "name": "GM", "components": [{"type": "LoadProbe", "target": {"ref": "d"}}]}]})");
    // The nested include is written from the scene folder, not from the folder of the file that
    // contains it: "levels/c.json", though this file is itself in levels.
    write("levels/a.json", R"({"objects": [{"id": "b", "name": "B"}], "include": ["levels/c.json"],
      "templates": [{"id": "t", "name": "T", "components": [{"type": "LoadProbe", "target": {"ref": "gm"}}]}]})");
    write(
        "levels/c.json",
        R"({"objects": [{"id": "c", "name": "C", "components": [{"type": "LoadProbe", "spawnable": {"ref": "t"}}]}]})");
    write(
        "b.json",
        R"({"objects": [{"id": "d", "name": "D", "components": [{"type": "LoadProbe", "target": {"ref": "b"}}]}]})");
    load("S");
    // A file's own objects come first, then its includes, each followed to its end before the
    // next: GM from S, B from a, C from a's include, then D from b.
    EXPECT_EQ(rootNames(), (std::vector<std::string>{"GM", "B", "C", "D"}));
    // Ids form one space across the joined files: GM points into the last include, and D in that
    // include points back into the first.
    EXPECT_EQ(component<LoadProbe>("/GM").target.get(), &object("/D"));
    EXPECT_EQ(component<LoadProbe>("/D").target.get(), &object("/B"));
    ASSERT_TRUE(component<LoadProbe>("/C").spawnable);
    // A template answers with its id, "t", and not with the name "T" that its object would carry.
    EXPECT_EQ(component<LoadProbe>("/C").spawnable.source->name(), "t");
}

TEST_F(SceneLoad, TemplateCopiesPointAtTheirOwnParts) {
    // The template refers to its own child, to itself, to another template and to a scene object
    // by id and by path. Each kind has to resolve differently when a copy is made.
    write("S.json", R"({"scene": "S", "objects": [
      {"id": "yard", "name": "Yard"},
      {"id": "spawner", "name": "Spawner", "components": [{"type": "LoadProbe", "spawnable": {"ref": "horse"}}]}],
      "templates": [
        {"id": "horse", "name": "Horse", "tag": "Horse", "components": [
           {"type": "LoadProbe", "target": {"ref": "saddle"}, "camera": {"ref": "saddle"},
            "partner": {"ref": "horse"}, "collider": {"ref": "horse"}, "spawnable": {"ref": "foal"},
            "stalls": [{"door": {"ref": "yard"}}, {"door": {"ref": "/Yard"}}]},
           {"type": "BoxCollider", "size": [1, 2, 3]}],
         "children": [{"id": "saddle", "name": "Saddle", "position": [0, 1, 0], "components": [{"type": "Camera"}]}]},
        {"id": "foal", "name": "Foal"}]})");
    load("S");
    EXPECT_EQ(engine_.world().find("/Horse"), nullptr); // templates are not built until spawned
    EXPECT_EQ(files_.templates().size(), 2u);

    const Prefab& prefab = component<LoadProbe>("/Spawner").spawnable;
    ASSERT_TRUE(prefab);
    // Two copies are made so that a reference leading into the other copy, or shared by both,
    // would fail the checks below.
    SceneObject* one = engine_.world().spawn(prefab, Vec3(5, 0, 0), quatFromEuler(Vec3(0, 90, 0)));
    SceneObject* two = engine_.world().spawn(prefab, Vec3(-5, 0, 0), Quat(1, 0, 0, 0));
    ASSERT_TRUE(one && two);
    EXPECT_NE(one, two);
    EXPECT_EQ(one->name(), "Horse");
    EXPECT_EQ(one->parent(), nullptr);
    EXPECT_TRUE(one->compareTag(TagId("Horse")));
    expectNear(one->position(), Vec3(5, 0, 0));
    expectNear(one->eulerAngles(), Vec3(0, 90, 0));
    // This copy is spawned without rotation, so Saddle's local (0, 1, 0) simply adds to (-5, 0,
    // 0).
    expectNear(two->findChild("Saddle")->position(), Vec3(-5, 1, 0));

    for (SceneObject* copy : {one, two}) {
        auto* probe = copy->getComponent<LoadProbe>();
        ASSERT_NE(probe, nullptr);
        SceneObject* saddle = copy->findChild("Saddle");
        ASSERT_NE(saddle, nullptr);
        EXPECT_EQ(probe->target.get(), saddle);
        EXPECT_EQ(probe->camera.get(), saddle->getComponent<Camera>());
        // Inside the template the id "horse" means the copy being made, so the probe finds itself
        // as its partner.
        EXPECT_EQ(probe->partner.get(), probe);
        EXPECT_EQ(probe->collider.get(), copy->getComponent<Collider>());
        EXPECT_EQ(probe->stalls[0].door.get(), &object("/Yard")); // scene objects by id and by path
        EXPECT_EQ(probe->stalls[1].door.get(), &object("/Yard"));
        ASSERT_TRUE(probe->spawnable);
        // A reference from one template to another stays a template reference; spawning a horse
        // does not build a foal.
        EXPECT_EQ(probe->spawnable.source->name(), "foal");
    }

    // A copy's behaviours wake like any object's.
    frames(1);
    EXPECT_EQ(one->getComponent<LoadProbe>()->awakes, 1);
    EXPECT_EQ(two->getComponent<LoadProbe>()->starts, 1);
}

TEST_F(SceneLoad, TemplatesOutliveTheSceneThatHeldThem) {
    write("S.json", R"({"scene": "S", "objects": [{"id": "yard", "name": "Yard"}],
      "templates": [{"id": "t", "name": "T", "components": [{"type": "LoadProbe", "target": {"ref": "yard"}, "spawnable": {"ref": "u"}}]},
                    {"id": "u", "name": "U"}]})");
    // A scene without an "objects" list is valid and loads as an empty one.
    write("Other.json", R"({"scene": "Other"})");
    load("S");
    // Taken while S is loaded, because the next load replaces the scene's templates. Spawning from
    // this Prefab afterwards has to work all the same.
    const Prefab prefab{files_.templates().at("t")};
    load("Other");
    // The scene the template came from is gone, and with it what the template pointed at: the copy's
    // references stay empty, and spawning does not fail.
    SceneObject* copy = nullptr;
    ASSERT_NO_THROW(copy = engine_.world().spawn(prefab, Vec3(0), Quat(1, 0, 0, 0)));
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->getComponent<LoadProbe>()->target);
    // Holding t does not keep the template it refers to within reach: u went with its scene.
    EXPECT_FALSE(copy->getComponent<LoadProbe>()->spawnable);
}

TEST_F(SceneLoad, ButtonBindingsCallOperationsByName) {
    // The Text stands before the LoadProbe on purpose: the bindings that name no component must
    // look for one that has the operation.
    write("S.json", R"({"scene": "S", "objects": [
      {"id": "gm", "name": "GM", "components": [{"type": "Text"}, {"type": "LoadProbe"}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Go", "components": [{"type": "Button", "onClick": [
           {"target": {"ref": "gm", "component": "LoadProbe"}, "call": "ping"},
           {"target": {"ref": "gm"}, "call": "add", "arg": 2},
           {"target": {"ref": "/GM"}, "call": "add", "arg": 0.5}],
         "onPointerDown": [{"target": {"ref": "gm"}, "call": "ping"}]}]}]}]})");
    load("S");
    auto& button = component<Button>("/Canvas/Go");
    auto& probe = component<LoadProbe>("/GM");
    ASSERT_EQ(button.onClick.size(), 3u);
    EXPECT_EQ(button.onClick[1].target.get(), &probe); // the component with the operation, not the Text
    EXPECT_TRUE(button.click());
    EXPECT_EQ(probe.pings, 1);
    // The click runs its three bindings, and the two add calls give 2 + 0.5. The ping under
    // "onPointerDown" is a separate list and has not run yet.
    EXPECT_FLOAT_EQ(probe.sum, 2.5f);
    EXPECT_TRUE(button.pointerDown());
    EXPECT_EQ(probe.pings, 2);
}

TEST_F(SceneLoad, ButtonBindingsSetAnObjectActive) {
    // SetActive belongs to the object itself, so no component is named. The last binding switches
    // off the button's own object, after the two before it have done their work.
    write("S.json", R"({"scene": "S", "objects": [
      {"id": "gm", "name": "GM", "components": [{"type": "LoadProbe"}]},
      {"id": "panel", "name": "Panel", "active": false},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"id": "go", "name": "Go", "components": [{"type": "Button", "onClick": [
           {"target": {"ref": "gm"}, "call": "ping"},
           {"target": {"ref": "panel"}, "call": "SetActive", "arg": true},
           {"target": {"ref": "go"}, "call": "SetActive", "arg": false}]}]}]}]})");
    load("S");
    auto& button = component<Button>("/Canvas/Go");
    EXPECT_TRUE(button.click());
    EXPECT_EQ(component<LoadProbe>("/GM").pings, 1);
    EXPECT_TRUE(object("/Panel").activeSelf());
    EXPECT_FALSE(object("/Canvas/Go").activeSelf());
    EXPECT_FALSE(button.click()); // hidden now
    // Writing a binding gives its target as a path, even though the scene named it by the id
    // "panel".
    EXPECT_EQ(FieldCodec<ButtonBinding>::write(button.onClick[1])["target"], "/Panel");

    write("T.json", R"({"scene": "T", "objects": [{"id": "go", "name": "Go", "components": [
      {"type": "Button", "onClick": [{"target": {"ref": "go"}, "call": "SetActive"}]}]}]})");
    try {
        // Called directly on the scene source, without load(), so that the exception reaches this
        // test. The binding has no "arg", and that is refused while building, before any click.
        files_.build("T", engine_.world());
        // Reached if build() returns normally; FAIL then ends the test instead of letting it pass
        // without an error.
        FAIL() << "no error";
    } catch (const SceneError& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("SetActive on an object taking a bool"));
        EXPECT_THAT(e.what(), ::testing::HasSubstr("/Go"));
    }
}

TEST_F(SceneLoad, TextAlreadyReadBuildsLikeItsFile) {
    write("part.json", R"({"objects": [{"id": "p", "name": "Part"}]})");
    // This text is never written to the folder, but its include is, so the nested file must still
    // be read from there.
    const std::string text = R"({"scene": "Fuzz", "include": ["part.json"],
      "objects": [{"name": "Top", "components": [{"type": "LoadProbe", "target": {"ref": "p"}}]}]})";
    files_.buildFromText("Fuzz", text, engine_.world());
    EXPECT_EQ(rootNames(), (std::vector<std::string>{"Top", "Part"}));
    EXPECT_EQ(component<LoadProbe>("/Top").target.get(), &object("/Part"));
    try {
        // A number is not accepted for a flag: "active" must be true or false, and 1 is an error.
        files_.buildFromText("Fuzz", R"({"scene": "Fuzz", "objects": [{"name": "A", "active": 1}]})",
                             engine_.world());
        FAIL() << "no error";
    } catch (const SceneError& e) {
        // The message gives the path the scene would have in the folder, though no such file
        // exists there, followed by the object at fault.
        EXPECT_THAT(e.what(), ::testing::HasSubstr((dir_.path() / "Fuzz.json").string() + ": object /A"));
    }
}

} // namespace
} // namespace paddock
