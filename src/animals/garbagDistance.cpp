// Cleaning a dust spot.
#include "animals/garbagDistance.h"

#include "animals/bedRoomDoorScript.h"
#include "level/Names.h"
#include "platform/animation/AnimationController.h"
#include "platform/scene/World.h"

namespace paddock {

void garbagDistance::describe(ClassBuilder<garbagDistance>& c) {
    c.runtime("player", &garbagDistance::player, "the father's model, found by name");
    c.runtime("playerAnim", &garbagDistance::playerAnim, "the third-person character's controller");
    c.field("dust", &garbagDistance::dust, "the dust effect shown while cleaning");
}

void garbagDistance::start() {
    // Looked up once. If the father's model is not found, update() returns at once and this spot
    // never lowers the count; a missing character only costs the animation.
    player = world().find(kFatherModel);
    if (SceneObject* character = world().find(kCharacter))
        playerAnim = character->getComponent<AnimationController>();
}

void garbagDistance::update() {
    if (!player) return;
    const float d = distance(player->position(), object().position());
    if (d >= kNear) return;
    // Between the two limits the cleaning runs, for example at 1.0; at exactly 0.2 or closer the
    // code falls through and finishes the spot.
    if (d > kOnSpot) {
        if (playerAnim) playerAnim->setBool(anim::cleaning, true);
        if (dust) dust->setActive(true);
        return;
    }
    // The flag and the dust must be cleared before the spot switches itself off, since its
    // update() does not run after that.
    if (playerAnim) playerAnim->setBool(anim::cleaning, false);
    if (dust) dust->setActive(false);
    --bedRoomDoorScript::dustCount;
    object().setActive(false);
}

} // namespace paddock
