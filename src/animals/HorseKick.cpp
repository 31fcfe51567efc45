// Showing the kick button and kicking.
#include "animals/HorseKick.h"

#include "level/Names.h"
#include "platform/scene/World.h"

namespace paddock {

void HorseKick::describe(ClassBuilder<HorseKick>& c) {
    c.field("KickButton", &HorseKick::KickButton, "the kick button, shown while a predator is within reach");
    c.field("KickVolume", &HorseKick::KickVolume,
            "the attacktrigger volume a kick puts in front of the horse");
    c.field("reach", &HorseKick::reach, "how near a predator must be for the button to show");
    c.field("ahead", &HorseKick::ahead, "how far in front of the horse the kick lands");
    c.op("Kick", &HorseKick::Kick, "kick: the volume shows in front of the horse for a moment");
}

// Looked up by tag on each call rather than kept, so the result can be null and can change between
// calls; update, Kick and kick each test it.
SceneObject* HorseKick::horse() const {
    return world().findWithTag(tags::Animal);
}

void HorseKick::update() {
    if (!KickButton) return;
    // Starts false, so the button is hidden when there is no horse or no predator. A predator
    // waiting for removal is passed over, and the limit is inclusive: with a reach of 4, one
    // exactly 4 units away shows the button.
    bool near = false;
    if (const SceneObject* h = horse())
        for (const SceneObject* predator : world().findAllWithTag(tags::lion))
            near = near ||
                   (!predator->removalPending() && distance(predator->position(), h->position()) <= reach);
    if (KickButton->activeSelf() != near) KickButton->setActive(near);
}

void HorseKick::Kick() {
    if (!KickVolume || !horse()) return;
    // Ends the previous kick's wait first. Otherwise, for presses at 0 and 0.06 s, the first would
    // hide the volume at 0.1 s instead of 0.16 s.
    stopSequence(kicking_);
    kicking_ = startSequence(kick());
}

Sequence HorseKick::kick() {
    if (SceneObject* h = horse()) {
        KickVolume->setPosition(h->position() + h->forward() * ahead);
        KickVolume->setRotation(h->rotation());
    }
    // A kick while the last one still shows only makes it last longer: a predator inside is hit once.
    KickVolume->setActive(true);
    // The volume is tested again after the wait because the reference may have emptied meanwhile.
    co_await seconds(kKickSeconds);
    if (KickVolume) KickVolume->setActive(false);
}

} // namespace paddock
