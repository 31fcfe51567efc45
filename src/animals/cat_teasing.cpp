// Teasing the cat.
#include "animals/cat_teasing.h"

#include "level/GameManager.h"
#include "level/Names.h"
#include "platform/Engine.h"
#include "platform/animation/AnimationController.h"

namespace paddock {

void cat_teasing::describe(ClassBuilder<cat_teasing>& c) {
    c.runtime("count", &cat_teasing::count, "catches still needed");
    c.runtime("anim", &cat_teasing::anim, "the cat's own controller");
    c.runtime("newPos", &cat_teasing::newPos, "the spot the cat runs to");
    c.field("eventCam", &cat_teasing::eventCam, "the camera switched on when the cat is done");
    c.field("playerPos", &cat_teasing::playerPos, "the player character");
    c.field("playerAnim", &cat_teasing::playerAnim, "the player character's controller");
}

// The goal begins as the cat's own position, so the cat counts as standing on its spot and can be
// caught from the first frame.
void cat_teasing::start() {
    count = kCatches;
    anim = object().getComponent<AnimationController>();
    newPos = object().position();
}

// Turns by at most maxRadians per call, so callers pass a rate times the frame time. When the
// resulting direction has almost no length there is nothing to look along, and the old rotation
// stays.
void cat_teasing::turnTowards(const Vec3& target, float maxRadians) {
    SceneObject& cat = object();
    const Vec3 forward = rotateTowards(cat.forward(), target - cat.position(), maxRadians);
    if (glm::length(forward) > 1e-6f) cat.setRotation(lookRotation(forward));
}

void cat_teasing::update() {
    SceneObject& cat = object();
    const float dt = engine().time().deltaTime();
    // Without a player the distance is infinite, so both range tests below fail and playerPos is
    // not dereferenced.
    const auto playerDistance = [&] {
        return playerPos ? distance(playerPos->position(), cat.position()) : INFINITY;
    };
    // Catches count only while some are still needed, so the cat cannot be caught past zero.
    if (count > 0 && playerDistance() < kCatchDistance && samePosition(cat.position(), newPos)) {
        Random& random = engine().random();
        const int x = random.range(195, 205);
        const int z = random.range(11, 25);
        // Setting a goal away from the cat makes the samePosition test fail on the following
        // frames, so one approach counts once and the next catch has to wait until the cat
        // arrives.
        newPos = Vec3(static_cast<float>(x), 0.0f, static_cast<float>(z));
        if (playerAnim) playerAnim->setTrigger(anim::handSword);
        if (anim) anim->setTrigger(anim::walk);
        --count;
    }
    // A catch happens within 1 unit and the cat has not moved yet, so a catching frame also passes
    // this test and sets the jump trigger.
    if (playerDistance() < kAlertDistance) {
        if (anim) anim->setTrigger(anim::jump);
        turnTowards(playerPos->position(), kAlertTurn * dt);
    }
    cat.setPosition(moveTowards(cat.position(), newPos, kRunSpeed * dt));
    turnTowards(newPos, kRunTurn * dt);
    // The run above still happens once the count is 0, and this second step is added to it. With a
    // frame of 0.1 s the cat moves 0.2 units towards newPos, then 0.4 towards the rest spot, so
    // the rest spot wins.
    if (count == 0) {
        cat.setPosition(moveTowards(cat.position(), kRestSpot, kRestSpeed * dt));
        turnTowards(kRestSpot, kRunTurn * dt);
        if (anim) anim->setBool(anim::walk, true);
        // This branch runs on every frame after the last catch; the flag keeps the win and the
        // camera switch to the first of them.
        if (!successReported_) {
            successReported_ = true;
            if (GameManager::Instance) GameManager::Instance->onSuccess();
            if (eventCam) eventCam->setActive(true);
        }
    }
    if (anim && samePosition(cat.position(), newPos)) anim->setBool(anim::walk, false);
}

} // namespace paddock
