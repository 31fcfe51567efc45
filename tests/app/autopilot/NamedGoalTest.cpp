// Goals from what the objective names, on small worlds the autopilot looks at: names split into words
// and matched with plurals, tags and parents; open volumes before other things, the objective's order,
// shut volumes passed over, met things passed over while near, solid things approached to arm's length,
// a moving thing waited for on its track, and a named thing before the checkpoint the objective names
// after it.
#include "app/autopilot/NamedGoal.h"
#include "platform/Engine.h"
#include "platform/components/RenderShape.h"
#include "platform/physics/Collider.h"
#include "platform/scene/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace paddock {
namespace {

// Small worlds of boxes and bare shapes are built round one body, and the goal picked for a given
// objective is compared with the thing expected. A pick looks at the world, puts the test's
// objective in place of the texts seen, lets the memory take in that sight, then chooses. The
// memory and the picker last for a whole test, so earlier picks and their times count: a test
// about meeting or moving things depends on the order of its steps.
enum class Volume { None, Solid, Trigger, ShutTrigger };

class NamedGoalTest : public ::testing::Test {
protected:
    NamedGoalTest() {
        SceneObject& horse = engine.world().createObject("Horse");
        horse.setTag(TagId("Animal"));
        body = &horse;
    }

    // The box is 2 on a side, so it reaches 1 from its centre along each axis; the distances in
    // the tests rely on this. A shut trigger is a trigger whose collider is disabled, so a test
    // can open it later by enabling the collider. With no volume the thing has just a shape.
    SceneObject& thing(const std::string& name, Vec3 at, Volume volume = Volume::None,
                       SceneObject* parent = nullptr) {
        SceneObject& o = engine.world().createObject(name, parent);
        o.setPosition(at);
        o.addComponent<RenderShape>();
        if (volume != Volume::None) {
            auto& box = o.addComponent<BoxCollider>();
            box.size = {2, 2, 2};
            box.isTrigger = volume != Volume::Solid;
            if (volume == Volume::ShutTrigger) box.setEnabled(false);
        }
        return o;
    }

    Sight sight(const std::string& objective) {
        Sight s = look(engine);
        // This replaces whatever texts the look found, so the words matched come from the test
        // alone.
        s.choices = {objective};
        return s;
    }

    // The goal picked for `objective`, the memory having seen the world once more first.
    std::optional<NamedGoal> pick(const std::string& objective, double now = 0) {
        const Sight s = sight(objective);
        memory.see(s, now);
        return goals.pick(s, ObjectiveWords(s), memory);
    }

    Engine engine;
    // Owned by the engine's world; the tests move it to change what is near.
    SceneObject* body = nullptr;
    MotionMemory memory;
    NamedGoals goals;
};

TEST(ObjectiveWordsTest, NamesSplitAtCapitalsSignsAndDigits) {
    EXPECT_EQ(nameWords("FinishLine"), (std::vector<std::string>{"finish", "line"}));
    EXPECT_EQ(nameWords("Spot4"), (std::vector<std::string>{"spot", "4"}));
    EXPECT_EQ(nameWords("Run-out"), (std::vector<std::string>{"run", "out"}));
    EXPECT_EQ(nameWords("Kick the lion twice, then"),
              (std::vector<std::string>{"kick", "the", "lion", "twice", "then"}));
}

TEST(ObjectiveWordsTest, AKindIsNamedByItsNameItsParentItsTagOrAPlural) {
    Sight s;
    // Places count the telling words, not all words: "the" and "every" take no number, so lead is
    // 0, foals 1, home 2, dust 3 and spot 4.
    s.choices = {"Lead the foals home, dust every spot, then kick"};
    const ObjectiveWords words(s);
    const auto at = [&](const std::string& name, const std::string& parent, const std::string& tag) {
        SeenObject o;
        o.name = name;
        o.parentName = parent;
        o.tag = tag;
        return words.placeOf(o);
    };
    EXPECT_EQ(at("Colt", "Level08", "foal"), 1) << "by its tag, in the plural";
    EXPECT_EQ(at("Home", "Walk", "CP"), 2);
    EXPECT_EQ(at("Cloud3", "Dust", "Untagged"), 3) << "by its parent";
    EXPECT_EQ(at("Spot3", "Floor", "Untagged"), 4);
    // "Everyone" does not match "every" by its beginning; the 0 comes from the parent, Lead.
    EXPECT_EQ(at("Everyone", "Lead", "Untagged"), 0);
    EXPECT_EQ(at("Theatre", "Hall", "Untagged"), -1) << "common words and other names name nothing";
    EXPECT_TRUE(words.names("Kick"));
    EXPECT_FALSE(words.names("Jump"));
}

TEST_F(NamedGoalTest, ThingsGoInTheObjectivesOrderAndShutVolumesWait) {
    SceneObject& lion = thing("Lion", {0, 0, 10}, Volume::Solid);
    SceneObject& gate = thing("PaddockGate", {0, 0, -5}, Volume::ShutTrigger);
    // The nearest of the three, at 3 against 5 and 10, so a choice by distance alone would fail
    // here.
    thing("Cat", {0, 0, 3});
    auto goal = pick("Kick the lion twice, then leave by the gate");
    ASSERT_TRUE(goal);
    EXPECT_EQ(goal->point, lion.position()) << "the shut gate is no goal and the cat is not named";
    EXPECT_FALSE(goal->stay);
    // The gate is named after the lion, yet once open it wins: being an open volume outranks the
    // objective's order.
    gate.getComponent<BoxCollider>()->setEnabled(true);
    goal = pick("Kick the lion twice, then leave by the gate");
    ASSERT_TRUE(goal);
    EXPECT_EQ(goal->point, gate.position()) << "an open volume before other things";
    EXPECT_FALSE(pick("Watch the flag go up")) << "nothing named on show";
}

TEST_F(NamedGoalTest, TheFirstNamedKindWinsOverANearerOneNamedLater) {
    SceneObject& dust = engine.world().createObject("Dust");
    thing("Cat", {0, 0, 1});
    // Both spots are of the kind named first, by parent and by name. Between them distance
    // decides, 4 against 8, while the cat at 1 loses because it is named later.
    SceneObject& near = thing("Spot2", {0, 0, 4}, Volume::None, &dust);
    thing("Spot1", {0, 0, 8}, Volume::None, &dust);
    const auto goal = pick("Dust every spot in the hall, then tease the cat");
    ASSERT_TRUE(goal);
    EXPECT_EQ(goal->point, near.position());
}

TEST_F(NamedGoalTest, ASolidThingIsApproachedToArmsLength) {
    thing("Lion", {0, 0, 3.4f}, Volume::Solid); // its box reaches 1 from its centre
    auto goal = pick("Kick the lion");
    ASSERT_TRUE(goal);
    EXPECT_FALSE(goal->stay);
    // The box takes 1 of each distance: from 3.4 off the gap is 2.4 and the body must go on, from
    // 2.4 off it is 1.4 and the body stays.
    body->setPosition({0, 0, 1});
    goal = pick("Kick the lion");
    ASSERT_TRUE(goal);
    EXPECT_TRUE(goal->stay) << "2.4 off: within 1 + " << NamedGoals::kArmsLength;
}

TEST_F(NamedGoalTest, AMetThingIsPassedOverWhileItStaysNearAndSoughtWhenNothingElseIs) {
    SceneObject& filly = thing("Filly", {0, 0, 5}, Volume::Trigger);
    // The filly's box spans x from -1 to 1 and the colt's from 2 to 4, so a body at the centre of
    // one is outside the other and meets them one at a time.
    SceneObject& colt = thing("Colt", {3, 0, 5}, Volume::Trigger);
    filly.setTag(TagId("foal"));
    colt.setTag(TagId("foal"));
    body->setPosition({0, 0, 5}); // inside the filly's volume
    auto goal = pick("Lead the foals home");
    ASSERT_TRUE(goal);
    EXPECT_EQ(goal->point, colt.position()) << "the filly is met";
    // The filly is now 3 away, still near enough to stay met, so this pick has no unmet foal left.
    body->setPosition({3, 0, 5});
    goal = pick("Lead the foals home");
    ASSERT_TRUE(goal);
    EXPECT_EQ(goal->point, colt.position()) << "both met: the nearest met one, with nothing else named";
    thing("Home", {0, 0, -20}, Volume::Trigger).setTag(TagId("CP"));
    goal = pick("Lead the foals home");
    ASSERT_TRUE(goal);
    EXPECT_FALSE(goal->beforeCheckpoint) << "both met: the checkpoint home goes first";
    filly.setPosition({0, 0, 15}); // left behind, resting over kLeftFrom off: to be sought again
    // This result is dropped; the pick is made for its sighting. It records the filly at its new
    // place at time 1, so that the sighting at time 2 finds it unmoved, and thus at rest. It lies
    // about 10.4 from the body: 3 across and 10 along.
    pick("Lead the foals home", 1);
    goal = pick("Lead the foals home", 2);
    ASSERT_TRUE(goal);
    EXPECT_EQ(goal->point, filly.position());
    EXPECT_TRUE(goal->beforeCheckpoint) << "foals come before home in the objective";
}

TEST_F(NamedGoalTest, ANamedThingGoesBeforeACheckpointOnlyWhenTheObjectiveNamesItFirst) {
    thing("Foal", {0, 0, 5}, Volume::Solid);
    SceneObject& meadow = thing("Meadow", {0, 0, 10}, Volume::Trigger);
    meadow.setTag(TagId("CP"));
    auto goal = pick("Lead the foals home");
    ASSERT_TRUE(goal);
    EXPECT_FALSE(goal->beforeCheckpoint) << "an unnamed checkpoint goes first";
    // With the meadow gone from the scene, Home is the one checkpoint left, and the objective does
    // name it.
    meadow.setActive(false);
    thing("Home", {0, 0, -10}, Volume::Trigger).setTag(TagId("CP"));
    goal = pick("Lead the foals home");
    ASSERT_TRUE(goal);
    EXPECT_TRUE(goal->beforeCheckpoint);
    goal = pick("Go home and see the foals");
    ASSERT_TRUE(goal);
    EXPECT_FALSE(goal->beforeCheckpoint) << "home is named first";
}

TEST_F(NamedGoalTest, AMovingThingIsWaitedForOnItsTrack) {
    SceneObject& runaway = thing("Runaway", {-3, 0, 14}, Volume::Solid);
    body->setPosition({-6, 0, 2});
    // It patrols from x = -3 to x = -9 along z = 14, a unit every tenth of a second.
    double now = 0;
    std::optional<NamedGoal> goal;
    // Seven sightings, from time 0 to 0.6, take x from -3 to -9. The clock steps once more as the
    // loop ends, so the later pick comes at 0.7, a tenth after the last sighting.
    for (int step = 0; step <= 6; ++step, now += 0.1) {
        runaway.setPosition({-3.0f - static_cast<float>(step), 0, 14});
        goal = pick("Catch the runaway colt", now);
    }
    ASSERT_TRUE(goal);
    // The goal lies on the track straight ahead of the body, at x = -6, although the runaway was
    // last seen at -9.
    EXPECT_NEAR(goal->point.x, -6, 1e-4);
    EXPECT_NEAR(goal->point.z, 14, 1e-4);
    EXPECT_FALSE(goal->stay);
    // Only 0.3 short of the waiting point at z = 14.
    body->setPosition({-6, 0, 13.7f});
    runaway.setPosition({-8, 0, 14}); // on its way back
    goal = pick("Catch the runaway colt", now);
    ASSERT_TRUE(goal);
    EXPECT_TRUE(goal->stay) << "on its track: wait there";
}

} // namespace
} // namespace paddock
