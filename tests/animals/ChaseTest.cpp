// The chase on a small level fixture, step by step: the chaser's run and attack, the predator's hits and
// its one death with a replacement and a dead body, the fugitive counter that wins once, and the contact
// trigger that only knows three tags.
#include "animals/collisionchase.h"
#include "animals/lion_health.h"
#include "level/GameManager.h"
#include "mission/MissionScene.h"
#include "platform/animation/AnimationController.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Slider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace paddock::test {
namespace {

// Builds small scenes from JSON, steps them by hand and checks the predator, the chaser, the catch
// counter and the tag trigger. box() and lion() make the pieces; Den puts a predator together with
// all that its death needs and loads the result. The tests then switch kick volumes on or move
// objects with put(), step, and look at the world. After a death the predator must be looked up
// again, because its replacement is another object.
Json box(std::vector<float> size, bool trigger, bool enabled = true) {
    return {{"type", "BoxCollider"}, {"size", size}, {"isTrigger", trigger}, {"enabled", enabled}};
}

// Serves both the predator in the scene and the template of its replacement. `chasing` decides
// only whether NM_MoveToDes starts enabled. The references to "body", the gate and the respawn
// points are met by what Den adds.
Json lion(const std::string& name, std::vector<float> at, bool chasing, int minDist = 2) {
    return {{"name", name},
            {"tag", "lion"},
            {"position", at},
            {"components",
             Json::array({{{"type", "AnimationController"}, {"states", {"run", "clawsAttackCombo"}}},
                          {{"type", "PhysicsBody"}, {"isKinematic", true}},
                          box({1, 1, 2}, false),
                          {{"type", "NM_MoveToDes"},
                           {"enabled", chasing},
                           {"Players", {ref("/Horse")}},
                           {"MoveSpeed", 4},
                           {"MinDist", minDist}},
                          {{"type", "lion_health"},
                           {"Deathbody", ref("body")},
                           {"cube_on", ref("/Gate")},
                           {"Respawn_location", {ref("/North"), ref("/East")}}}})}};
}

// A predator at the origin, its respawn points, gate, template, and three kick volumes off at its side.
struct Den {
    MissionPlay play;
    explicit Den(bool chasing = false, int minDist = 2) {
        MissionScene& s = play.scene;
        s.add(lion("Lion", {0, 0, 0}, chasing, minDist));
        s.add({{"name", "North"}, {"position", {0, 0, 30}}, {"rotation", {0, 90, 0}}});
        s.add({{"name", "East"}, {"position", {30, 0, 0}}, {"rotation", {0, 180, 0}}});
        s.add({{"name", "Replacement"},
               {"tag", "res_prefab"},
               {"components", Json::array({{{"type", "PrefabLink"}, {"template", ref("lion")}}})}});
        // The box starts disabled, so finding it enabled later shows that the death opened the
        // gate.
        s.add({{"name", "Gate"},
               {"position", {0, 0, -50}},
               {"components", Json::array({box({2, 2, 2}, true, false)})}});
        // Each starts inactive and hits the predator once switched on. A hit takes 50 from a
        // health of 100, so two volumes kill.
        for (int i = 0; i < 3; ++i)
            s.add({{"name", "Kick" + std::to_string(i)},
                   {"tag", "attacktrigger"},
                   {"active", false},
                   {"components", Json::array({box({4, 2, 4}, true)})}});
        // The "Replacement" object links to this template by its id. Chasing is off here whatever
        // the Den's own flag, so a replacement does not run from the place where it appeared.
        Json copy = lion("Lion", {0, 0, 0}, false);
        copy["id"] = "lion";
        s.templates().push_back(copy);
        s.templates().push_back({{"id", "body"}, {"name", "DeadLion"}});
        // Comes last: the objects and templates above must be in the scene before it is loaded.
        play.load();
    }
    // Returns every object of that name, so tests can tell one from two and can prove that none is
    // left.
    std::vector<SceneObject*> named(const std::string& name) const {
        std::vector<SceneObject*> out;
        play.h->engine().world().forEachObject([&](SceneObject& o) {
            if (o.name() == name) out.push_back(&o);
        });
        return out;
    }
    // Takes 0 to 3 volumes. For a second hit from the same volume, call unkick() and step before
    // kicking again.
    void kick(int volumes) const {
        for (int i = 0; i < volumes; ++i)
            play.find("/Kick" + std::to_string(i))->setActive(true);
    }
    void unkick() const {
        for (int i = 0; i < 3; ++i)
            play.find("/Kick" + std::to_string(i))->setActive(false);
    }
};

TEST(ChaseTest, TwoHitsKillThePredatorWhichLeavesABodyAReplacementAndAnOpenGate) {
    Den den;
    SceneObject* first = den.play.find("/Lion");
    den.kick(1);
    den.play.step();
    EXPECT_EQ(first->getComponent<lion_health>()->health, 50);
    // The volume is off for one step, so that switching it on again counts as a new contact.
    den.unkick();
    den.play.step();
    den.kick(1);
    den.play.step();
    const auto lions = den.named("Lion");
    ASSERT_EQ(lions.size(), 1u) << "the first is gone, its replacement stands";
    // `first` serves only as an address here; its object is gone and must not be read.
    EXPECT_NE(lions[0], first);
    EXPECT_EQ(lions[0]->getComponent<lion_health>()->health, 100) << "the template's values";
    const Vec3 at = lions[0]->position();
    // The respawn point is drawn at random, so either place is right.
    EXPECT_TRUE(at == Vec3(0, 0, 30) || at == Vec3(30, 0, 0)) << toLogText(at);
    ASSERT_EQ(den.named("DeadLion").size(), 1u);
    // The body lies where the predator died, at the origin, not at the respawn point.
    EXPECT_EQ(den.named("DeadLion")[0]->position(), Vec3(0, 0, 0));
    EXPECT_TRUE(den.play.find("/Gate")->getComponent<BoxCollider>()->enabled());
}

TEST(ChaseTest, APredatorHitThreeTimesInOneFrameIsAtMinusFiftyAndDiesOnce) {
    Den den;
    SceneObject* first = den.play.find("/Lion");
    lion_health& health = *first->getComponent<lion_health>();
    health.setEnabled(false); // hits still land; the death step waits until it is on again
    den.kick(3);
    den.play.step();
    // 100 - 3 * 50 = -50: health is not held at zero, so the death step has to accept values below
    // it.
    EXPECT_EQ(health.health, -50);
    health.setEnabled(true);
    den.play.step();
    // Ten more steps give a repeated death time to show up as a second body or a second
    // replacement.
    den.play.step(10);
    EXPECT_EQ(den.named("Lion").size(), 1u);
    EXPECT_EQ(den.named("DeadLion").size(), 1u);

    Den again; // the same, all in one frame
    again.kick(3);
    again.play.step();
    again.play.step(10);
    EXPECT_EQ(again.named("Lion").size(), 1u);
    EXPECT_EQ(again.named("DeadLion").size(), 1u);
}

TEST(ChaseTest, APredatorWithNoRespawnLocationStillDiesButIsNotReplaced) {
    Den den;
    // Cleared after loading, on the living predator only; the template keeps its list.
    den.play.find("/Lion")->getComponent<lion_health>()->Respawn_location.clear();
    den.kick(2);
    den.play.step(2);
    EXPECT_TRUE(den.named("Lion").empty()) << "no place to put a replacement, and no read past the list";
    EXPECT_EQ(den.named("DeadLion").size(), 1u);
    EXPECT_TRUE(den.play.find("/Gate")->getComponent<BoxCollider>()->enabled());
}

TEST(ChaseTest, TheReplacementCanFaceTheWayTheOtherRespawnPointFaces) {
    // The place and the facing are drawn independently: over many seeds every pairing turns up.
    std::set<std::pair<float, float>> pairings;
    // Each seed gets a new Den, since a predator dies only once.
    for (int seed = 1; seed <= 12; ++seed) {
        Den den;
        // Reseeded before the kick, because the draws are made at the death that follows.
        den.play.h->engine().random().reseed(static_cast<std::uint64_t>(seed));
        den.kick(2);
        den.play.step();
        const SceneObject* l = den.named("Lion").at(0);
        // x alone tells the places apart, 0 or 30. The angle is rounded so that float error cannot
        // make one facing count as two.
        pairings.insert({l->position().x, std::round(l->eulerAngles().y)});
    }
    // Two places times two facings: (0, 90), (0, 180), (30, 90) and (30, 180). A single draw for
    // both would give only the first and the last.
    EXPECT_EQ(pairings.size(), 4u);
}

TEST(ChaseTest, TheChaserRunsAtTheHorseAndClawsWithinReach) {
    Den den(true, 2);
    den.play.put("/Horse", {0, 0, 10});
    // The run from 0 to 8 at speed 4 takes two seconds, so the steps must cover at least that.
    den.play.step(150);
    SceneObject* l = den.play.find("/Lion");
    EXPECT_NEAR(l->position().z, 8.0f, 4 * kFrame) << "stops within a step of its attack distance";
    EXPECT_EQ(l->getComponent<AnimationController>()->stateOn(0), "clawsAttackCombo");
    // The horse is now about 12 away, well beyond the reach of 2, and one step must be enough to
    // go back to running.
    den.play.put("/Horse", {0, 0, 20});
    den.play.step();
    EXPECT_EQ(l->getComponent<AnimationController>()->stateOn(0), "run");
}

TEST(ChaseTest, WithMinDistZeroTheChaserKeepsRunningIntoTheHorse) {
    Den den(true, 0);
    den.play.put("/Horse", {0, 0, 3});
    int attacks = 0;
    // The state is looked at after every step, so an attack that lasts a single frame is counted
    // too.
    for (int i = 0; i < 100; ++i) {
        den.play.step();
        attacks +=
            den.play.find("/Lion")->getComponent<AnimationController>()->stateOn(0) == "clawsAttackCombo";
    }
    EXPECT_EQ(attacks, 0);
    // The chaser may be off by one frame's travel at speed 4; the small extra allows for float
    // error.
    EXPECT_LT(distance(den.play.find("/Lion")->position(), {0, 0, 3}), 4 * kFrame + 1e-3f) << "at the horse";
}

// A trigger at the origin with collisionchase, and a fugitive moved in and out.
TEST(ChaseTest, TheFifthCatchWinsAndTheSixthWinsNothingMore) {
    MissionPlay play;
    // The slider goes down to -20 so that the sixth catch is not clamped: 100 - 6 * 20 = -20.
    play.scene.add({{"name", "Canvas"},
                    {"components", Json::array({{{"type", "Canvas"}}})},
                    {"children", Json::array({{{"name", "Catches"},
                                               {"components", Json::array({{{"type", "Slider"},
                                                                            {"minValue", -20},
                                                                            {"maxValue", 100},
                                                                            {"value", 100}}})}}})}});
    play.scene.add(
        {{"name", "Cart"},
         {"components", Json::array({box({2, 2, 2}, true),
                                     {{"type", "collisionchase"},
                                      {"slid", {{"ref", "/Canvas/Catches"}, {"component", "Slider"}}},
                                      {"levelupp", ref("/Managers")}}})}});
    play.scene.add({{"name", "Colt"},
                    {"tag", "criminal"},
                    {"position", {10, 0, 0}},
                    {"components", Json::array({{{"type", "PhysicsBody"}, {"isKinematic", true}},
                                                box({1, 1, 1}, false)})}});
    play.load();
    play.startLevel();
    const Slider& slider = *play.find("/Canvas/Catches")->getComponent<Slider>();
    const GameManager& gm = *play.find("/Managers")->getComponent<GameManager>();
    for (int contact = 1; contact <= 6; ++contact) {
        // In for one step and out for one step, so that each round is a new entry into the
        // trigger.
        play.put("/Colt", {0, 0, 0});
        play.step();
        play.put("/Colt", {10, 0, 0});
        play.step();
        EXPECT_EQ(slider.value(), 100.0f - 20.0f * contact) << contact;
        // The fifth contact brings the slider to 100 - 5 * 20 = 0, and the level must end there
        // and not before.
        EXPECT_EQ(gm.levelEnded(), contact >= 5) << contact;
    }
    // Counted after the sixth contact, so a win repeated by it would show here.
    EXPECT_EQ(play.count("levelup"), 1);
    EXPECT_EQ(play.count("-20"), 1);
}

TEST(ChaseTest, TheContactTriggerHidesByTagAndIgnoresTheRest) {
    MissionPlay play;
    play.scene.add({{"name", "Boy"}});
    play.scene.add({{"name", "Girl"}});
    play.scene.add(
        {{"name", "Door"},
         {"components", Json::array({box({2, 2, 2}, true),
                                     {{"type", "setoff"}, {"boy", ref("/Boy")}, {"girl", ref("/Girl")}}})}});
    // The visitors wait at x 20, outside the door's box, until their step moves them in.
    for (const char* tag : {"Untagged", "Animal", "criminal", "b", "g", "boxx"})
        play.scene.add({{"name", std::string("Visitor_") + tag},
                        {"tag", tag},
                        {"position", {20, 0, 0}},
                        {"components", Json::array({{{"type", "PhysicsBody"}, {"isKinematic", true}},
                                                    box({1, 1, 1}, false)})}});
    play.load();
    // The rows build on each other: what one visitor hides stays hidden in the later rows. "b"
    // hides the boy, "g" the girl and "boxx" the door itself, which therefore comes last.
    const struct {
        const char* tag;
        bool boy, girl, door;
    } steps[] = {{"Untagged", true, true, true},
                 {"criminal", true, true, true},
                 {"b", false, true, true},
                 {"g", false, false, true},
                 {"boxx", false, false, false}};
    for (const auto& s : steps) {
        // Names the tag in a failure, since all rows share the same three expectations.
        SCOPED_TRACE(s.tag);
        play.put(std::string("/Visitor_") + s.tag, {0, 0, 0});
        play.step();
        EXPECT_EQ(play.find("/Boy")->activeSelf(), s.boy);
        EXPECT_EQ(play.find("/Girl")->activeSelf(), s.girl);
        EXPECT_EQ(play.find("/Door")->activeSelf(), s.door);
    }
}

} // namespace
} // namespace paddock::test
