// The drinking spot's animation.
#include "animals/play_animation.h"

#include "level/Names.h"
#include "platform/animation/AnimationController.h"
#include "platform/physics/Collider.h"

namespace paddock {

void play_animation::describe(ClassBuilder<play_animation>& c) {
    c.runtime("anim", &play_animation::anim, "the controller of the horse that entered last");
    c.field("animation", &play_animation::animation, "not read; the spot always plays H_drink");
}

void play_animation::onTriggerEnter(Collider& other) {
    if (!other.object().compareTag(tags::Animal)) return;
    auto* controller = other.object().getComponent<AnimationController>();
    // A horse without a controller leaves anim as it was, still pointing to the last horse that
    // had one.
    if (!controller) return;
    anim = controller;
    // Starts the state directly instead of setting a flag or trigger, and each new entry starts it
    // again.
    controller->play(anim::H_drink);
}

} // namespace paddock
