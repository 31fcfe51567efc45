// Following the player's horse.
#include "animals/follow_script.h"

#include "level/Names.h"
#include "platform/Engine.h"
#include "platform/animation/AnimationController.h"
#include "platform/physics/Collider.h"

namespace paddock {

void follow_script::describe(ClassBuilder<follow_script>& c) {
    c.field("Players", &follow_script::Players, "the level's horses, one per selectable horse");
    c.runtime("Player", &follow_script::Player, "the horse followed");
    c.field("Mesh", &follow_script::Mesh, "the walking model");
    c.field("duplicate", &follow_script::duplicate, "the standing model shown while waiting");
    c.field("MoveSpeed", &follow_script::MoveSpeed, "walking speed, units per second");
    c.field("MinDist", &follow_script::MinDist, "waiting distance");
    c.runtime("anim", &follow_script::anim, "the follower's own controller");
}

void follow_script::onTriggerEnter(Collider& other) {
    // Reaches the follower while it is switched off; the touch is what switches it on.
    if (other.object().compareTag(tags::Animal)) setEnabled(true);
}

// A stored index that is negative or past the end of the list leaves Player empty, and update()
// then does nothing. The sign is tested before the cast, because a negative number would turn into
// a huge unsigned one.
void follow_script::start() {
    const int index = engine().store().getInt(keys::CurrentItemInPlay);
    if (index >= 0 && static_cast<std::size_t>(index) < Players.size())
        Player = Players[static_cast<std::size_t>(index)];
    anim = object().getComponent<AnimationController>();
    if (anim) anim->play(anim::H_Walk);
}

void follow_script::update() {
    if (!Player) return;
    SceneObject& self = object();
    // Turning comes first, because both the copied standing pose and the walking step below use
    // the new facing.
    self.lookAt(Player->position());
    // With MinDist at its default of 0 the follower waits only when the two positions coincide.
    if (distance(self.position(), Player->position()) <= static_cast<float>(MinDist)) {
        if (duplicate) {
            // The pose is copied before the model is switched on, and again on each waiting frame,
            // so the standing model keeps turning with the horse.
            duplicate->setPosition(self.position());
            duplicate->setRotation(self.rotation());
            duplicate->setActive(true);
        }
        // Only the model is hidden, not the follower itself, so update() goes on running and
        // notices when the horse moves away.
        if (Mesh) Mesh->setActive(false);
        return;
    }
    if (Mesh) Mesh->setActive(true);
    if (duplicate) duplicate->setActive(false);
    // Scaled by frame time: at 1.5 units per second a frame of 0.02 s moves it 0.03 units.
    self.translate(self.forward() * (MoveSpeed * engine().time().deltaTime()));
}

} // namespace paddock
