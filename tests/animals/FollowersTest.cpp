// Followers: a touch by the horse switches the follower on, which then follows the horse the stable's
// choice names; it waits within MinDist (exactly at it too) as its standing model in its own pose, and
// with MinDist 0 never waits; a parking spot reacts to the horse only and parks the follower where it is.
#include "AnimalsRig.h"
#include "animals/follow_script.h"
#include "animals/stop_child.h"

#include <gtest/gtest.h>

namespace paddock::test {
namespace {

struct FollowRig : AnimalsRig {
    SceneObject& horse0 = mover("Horse0", {0, 0, -20}, "Animal");
    SceneObject& horse1 = mover("Horse1", {0, 0, 0}, "Animal");
    SceneObject& foal = object("Foal", {0, 0, 10});
    SceneObject& walking = object("Walking", {0, 0, 0}, nullptr, &foal);
    SceneObject& standing = object("Standing");
    follow_script& follow = foal.addComponent<follow_script>();

    explicit FollowRig(int minDist) {
        foal.addComponent<PhysicsBody>().isKinematic = true;
        volume(foal, Vec3(1.0f));
        foal.addComponent<AnimationController>();
        standing.setActive(false);
        follow.Players = {&horse0, &horse1};
        follow.Mesh = &walking;
        follow.duplicate = &standing;
        follow.MoveSpeed = 2;
        follow.MinDist = minDist;
        follow.setEnabled(false);
        engine.store().setInt("CurrentItemInPlay", 1);
    }
    void touch() { // horse 1 walks onto the foal and back
        horse1.setPosition(foal.position());
        frames(1);
        horse1.setPosition({0, 0, 0});
    }
};

TEST(FollowersTest, ATouchSwitchesItOnAndItWalksAtTheChosenHorse) {
    FollowRig r(3);
    r.frames(5);
    EXPECT_EQ(r.foal.position(), Vec3(0, 0, 10)) << "placed switched off";
    r.touch();
    EXPECT_TRUE(r.follow.enabled());
    r.frames(50); // one second at 2 units a second
    EXPECT_EQ(r.follow.Player, &r.horse1) << "the horse of CurrentItemInPlay";
    EXPECT_NEAR(r.foal.position().z, 8.0f, 0.05f);
    EXPECT_EQ(r.foal.getComponent<AnimationController>()->stateOn(0), "H_Walk");
}

TEST(FollowersTest, ItWaitsWithinMinDistAsItsStandingModelAndWalksOnWhenTheHorseLeaves) {
    FollowRig r(3);
    r.touch();
    r.horse1.setPosition({0, 0, 7}); // exactly MinDist away
    r.frames(1);
    EXPECT_EQ(r.foal.position(), Vec3(0, 0, 10)) << "at exactly MinDist it waits";
    EXPECT_TRUE(r.standing.activeSelf());
    EXPECT_FALSE(r.walking.activeSelf());
    EXPECT_EQ(r.standing.position(), r.foal.position());
    EXPECT_NEAR(glm::dot(r.standing.forward(), Vec3(0, 0, -1)), 1.0f, 1e-5) << "in the follower's pose";
    r.horse1.setPosition({0, 0, 0});
    r.frames(1);
    EXPECT_TRUE(r.walking.activeSelf());
    EXPECT_FALSE(r.standing.activeSelf());
    EXPECT_LT(r.foal.position().z, 10.0f);
}

TEST(FollowersTest, WithMinDistZeroItNeverWaitsAndWalksIntoTheHorse) {
    FollowRig r(0);
    r.touch();
    r.frames(300);
    EXPECT_FALSE(r.standing.activeSelf());
    EXPECT_LT(distance(r.foal.position(), r.horse1.position()), 0.05f);
}

TEST(FollowersTest, AParkingSpotParksTheFollowerWhereItStandsWhenTheHorseArrives) {
    FollowRig r(1);
    SceneObject& pen = r.object("Pen", {0, 0, 30});
    r.volume(pen);
    stop_child& park = pen.addComponent<stop_child>();
    park.Child = &r.foal;
    park.duplicate = &r.standing;
    r.touch();
    r.frames(10);
    SceneObject& dog = r.mover("Dog", {0, 0, 30}, "Untagged");
    r.frames(1);
    EXPECT_TRUE(r.foal.activeSelf()) << "only the horse parks it";
    dog.setActive(false);
    const Vec3 at = r.foal.position();
    r.horse1.setPosition({0, 0, 30}); // the horse gets there first
    r.frames(1);
    EXPECT_FALSE(r.foal.activeSelf());
    EXPECT_FALSE(r.follow.enabled());
    EXPECT_FALSE(r.foal.getComponent<BoxCollider>()->enabled());
    EXPECT_TRUE(r.standing.activeSelf());
    EXPECT_NEAR(distance(r.standing.position(), at), 0.0f, 0.05f) << "parked where it stood";
}

} // namespace
} // namespace paddock::test
