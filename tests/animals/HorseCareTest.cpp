// Feeding and drinking pieces: the food area reveals its items once for the horse only, the drinking spot
// plays "H_drink" on the horse that steps in, the need buttons follow the horse's volumes step by step.
#include "AnimalsRig.h"
#include "animals/Eatables.h"
#include "animals/action_btn.h"
#include "animals/play_animation.h"

#include <gtest/gtest.h>

namespace paddock::test {
namespace {

// The dog is tried first and switched off again before the horse arrives from outside, so the
// reveal can be tied to the horse alone.
TEST(HorseCareTest, TheFoodAreaRevealsItsItemsForTheHorseOnly) {
    AnimalsRig r;
    SceneObject& area = r.object("Meadow", {0, 0, 0});
    r.volume(area);
    Eatables& food = area.addComponent<Eatables>();
    SceneObject& apple = r.object("Apple", {1, 0, 0});
    SceneObject& carrot = r.object("Carrot", {-1, 0, 0});
    apple.setActive(false);
    carrot.setActive(false);
    food.no_of_eatables = {&apple, &carrot};
    SceneObject& dog = r.mover("Dog", {0, 0, 0}, "Untagged");
    // Two frames cover the dog's entering step and a staying step, and neither may reveal the
    // items.
    r.frames(2);
    EXPECT_FALSE(apple.activeSelf()) << "not the horse";
    dog.setActive(false);

    // Placed 10 units off, so that the later move to the centre is a real entry into the area and
    // not a start inside it.
    SceneObject& horse = r.mover("Horse", {10, 0, 0}, "Animal");
    r.frames(1);
    horse.setPosition({0, 0, 0});
    r.frames(1);
    EXPECT_TRUE(apple.activeSelf());
    EXPECT_TRUE(carrot.activeSelf());
    EXPECT_EQ(food.Activate, &carrot) << "the last entry";
    // Counted after the first reveal: leaving and entering again must keep this total, which
    // catches items being created anew on a later arrival.
    const std::size_t objects = r.engine.world().objectCount();
    horse.setPosition({10, 0, 0});
    r.frames(1);
    horse.setPosition({0, 0, 0});
    r.frames(1);
    EXPECT_EQ(r.engine.world().objectCount(), objects) << "a second arrival adds nothing";
}

TEST(HorseCareTest, TheDrinkingSpotPlaysHdrinkOnTheHorseThatStepsIn) {
    AnimalsRig r;
    SceneObject& spot = r.object("Trough");
    r.volume(spot);
    play_animation& drink = spot.addComponent<play_animation>();
    SceneObject& foal = r.mover("Foal", {0, 0, 0}, "Animal"); // no controller: ignored
    r.frames(1);
    EXPECT_FALSE(drink.anim);
    // With the foal switched off, the controller found next can only be the horse's.
    foal.setActive(false);
    SceneObject& horse = r.mover("Horse", {0, 0, 0}, "Animal");
    auto& controller = horse.addComponent<AnimationController>();
    r.frames(1);
    EXPECT_EQ(drink.anim, &controller);
    // The whole call list is compared, so a second play or some other call on the controller fails
    // the test too.
    EXPECT_EQ(controller.calls(), std::vector<std::string>{"play H_drink 0"});
}

TEST(HorseCareTest, TheNeedButtonsFollowTheVolumesOnEveryStep) {
    AnimalsRig r;
    SceneObject& pond = r.object("Pond", {0, 0, 0}, "water");
    r.volume(pond, {4, 2, 4});
    SceneObject& hay = r.object("Hay", {3, 0, 0}, "meat");
    r.volume(hay, {4, 2, 4});
    SceneObject& drinkButton = r.object("Drink");
    SceneObject& eatButton = r.object("Eat");
    drinkButton.setActive(false);
    eatButton.setActive(false);
    // x 1.5 lies midway between the pond's centre at 0 and the hay's at 3, inside both volumes;
    // the later move to -1.5 keeps the horse in the pond but puts the hay's centre 4.5 away.
    SceneObject& horse = r.mover("Horse", {1.5f, 0, 0}, "Animal");
    action_btn& watcher = horse.addComponent<action_btn>();
    watcher.water_btn = &drinkButton;
    watcher.eat_btn = &eatButton;
    r.frames(1);
    EXPECT_FALSE(drinkButton.activeSelf()) << "the entering step is not a stay";
    r.frames(1);
    EXPECT_TRUE(drinkButton.activeSelf());
    EXPECT_TRUE(eatButton.activeSelf()) << "both volumes: both buttons";
    drinkButton.setActive(false); // other code hides it
    r.frames(1);
    EXPECT_TRUE(drinkButton.activeSelf()) << "back on the next step";
    horse.setPosition({-1.5f, 0, 0});
    r.frames(1);
    EXPECT_TRUE(drinkButton.activeSelf());
    EXPECT_FALSE(eatButton.activeSelf()) << "left the hay only";
}

} // namespace
} // namespace paddock::test
