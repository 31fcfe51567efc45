// Chores: a dust spot cleans within 0.2 of the father's model and shows its dust within 2, leaving both
// on when he walks off; two near spots share the cleaning flag; the door opens from the frame the count
// is exactly 0. The cat is caught only while she stands on her spot, first at her start, and five catches
// end with her walking to her rest spot and the event camera on.
#include "AnimalsRig.h"
#include "animals/bedRoomDoorScript.h"
#include "animals/cat_teasing.h"
#include "animals/garbagDistance.h"

#include <gtest/gtest.h>

namespace paddock::test {
namespace {

struct HouseRig : AnimalsRig {
    SceneObject& character = object(garbagDistance::kCharacter);
    AnimationController& father = character.addComponent<AnimationController>();
    SceneObject& model = object(garbagDistance::kFatherModel, {0, 0, -10}, nullptr, &character);

    SceneObject& spot(Vec3 at) {
        SceneObject& s = object("Spot", at);
        SceneObject& cloud = object("Cloud", Vec3(0.0f), nullptr, &s);
        cloud.setActive(false);
        s.addComponent<garbagDistance>().dust = &cloud;
        return s;
    }
    bool cleaning() const { return father.getBool("cleaning"); }
};

TEST(ChoresTest, ASpotCleansAtItsCentreAndLeavesItsDustOnForAPasserBy) {
    HouseRig r;
    SceneObject& door = r.object("Door");
    auto& doorAnim = door.addComponent<AnimationController>();
    door.addComponent<bedRoomDoorScript>();
    SceneObject& a = r.spot({0, 0, 0});
    SceneObject& b = r.spot({5, 0, 0});
    r.frames(1);
    EXPECT_EQ(bedRoomDoorScript::dustCount, 6);
    r.model.setPosition({0, 0, 1.5f}); // near a, then away again
    r.frames(1);
    r.model.setPosition({0, 0, -10});
    r.frames(1);
    EXPECT_TRUE(r.cleaning()) << "the flag stays set";
    EXPECT_TRUE(a.child(0)->activeSelf()) << "and so does the dust";
    r.model.setPosition({5, 0, 0.1f}); // on b's centre
    r.frames(1);
    EXPECT_FALSE(r.cleaning()) << "cleared when some spot is finished";
    EXPECT_TRUE(a.child(0)->activeSelf()) << "a's dust goes only with a";
    EXPECT_FALSE(b.activeSelf());
    EXPECT_EQ(bedRoomDoorScript::dustCount, 5);
    EXPECT_FALSE(doorAnim.getBool("open"));
    bedRoomDoorScript::dustCount = 1;
    r.model.setPosition({0, 0, 0});
    r.frames(2);
    EXPECT_EQ(bedRoomDoorScript::dustCount, 0);
    EXPECT_TRUE(doorAnim.getBool("open"));
}

TEST(ChoresTest, TwoNearSpotsBothDriveTheCleaningFlag) {
    HouseRig r;
    r.spot({0, 0, 0});
    r.spot({1, 0, 0});
    r.frames(1);
    r.model.setPosition({0.1f, 0, 0}); // finishes the first, within 2 of the second
    r.frames(1);
    EXPECT_TRUE(r.cleaning()) << "the unfinished spot turns it back on";
    const auto& calls = r.father.calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "bool cleaning false"), calls.end());
}

struct CatRig : AnimalsRig {
    SceneObject& player = object("Player", {0, 0, 20});
    AnimationController& playerAnim = player.addComponent<AnimationController>();
    SceneObject& cam = object("EventCamera");
    SceneObject& cat = object("Cat", {200, 0, 15});
    AnimationController& catAnim = cat.addComponent<AnimationController>();
    cat_teasing& teasing = cat.addComponent<cat_teasing>();

    CatRig() {
        cam.setActive(false);
        teasing.playerPos = &player;
        teasing.playerAnim = &playerAnim;
        teasing.eventCam = &cam;
    }
    int swings() const {
        const auto& calls = playerAnim.calls();
        return static_cast<int>(std::count(calls.begin(), calls.end(), "trigger handSword"));
    }
};

TEST(ChoresTest, TheCatIsCaughtOnlyWhileSheStandsAndFirstAtHerStart) {
    CatRig r;
    r.frames(1);
    r.player.setPosition({200.5f, 0, 15});
    r.frames(1);
    EXPECT_EQ(r.teasing.count, 4) << "caught at her start position";
    const Vec3 spot = r.teasing.newPos;
    EXPECT_GE(spot.x, 195);
    EXPECT_LT(spot.x, 205);
    EXPECT_GE(spot.z, 11);
    EXPECT_LT(spot.z, 25);
    r.frames(1);
    r.player.setPosition(r.cat.position() + Vec3(0.3f, 0, 0)); // touching her as she runs
    r.frames(1);
    EXPECT_EQ(r.teasing.count, 4) << "a running cat only jumps";
    EXPECT_EQ(r.catAnim.calls().back(), "trigger jump");
}

TEST(ChoresTest, FiveCatchesSendHerToRestAndSwitchTheCameraOnOnce) {
    CatRig r;
    r.frames(1);
    for (int i = 0; i < cat_teasing::kCatches; ++i) {
        r.player.setPosition(r.teasing.newPos + Vec3(0.5f, 0, 0));
        r.frames(600); // she reaches the spot well within the time
    }
    EXPECT_EQ(r.teasing.count, 0);
    EXPECT_EQ(r.swings(), 5) << "never caught past zero";
    EXPECT_TRUE(r.cam.activeSelf());
    EXPECT_NEAR(distance(r.cat.position(), cat_teasing::kRestSpot), 0.0f, 1e-3);
    EXPECT_TRUE(r.catAnim.getBool("walk"));
}

} // namespace
} // namespace paddock::test
