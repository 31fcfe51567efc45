// The chaser's run and attack.
#include "animals/NM_MoveToDes.h"

#include "level/Names.h"
#include "platform/Engine.h"
#include "platform/animation/AnimationController.h"
#include "platform/scene/SceneObject.h"

namespace paddock {

void NM_MoveToDes::describe(ClassBuilder<NM_MoveToDes>& c) {
    c.field("Players", &NM_MoveToDes::Players, "the level's horses, in the game manager's order");
    c.runtime("Player", &NM_MoveToDes::Player, "the horse being chased");
    c.field("Mesh", &NM_MoveToDes::Mesh, "not read");
    c.field("duplicate", &NM_MoveToDes::duplicate, "not read");
    c.field("MoveSpeed", &NM_MoveToDes::MoveSpeed, "running speed, whole units per second");
    c.field("MinDist", &NM_MoveToDes::MinDist, "attack distance");
    c.runtime("anim", &NM_MoveToDes::anim, "the chaser's own animation controller");
}

void NM_MoveToDes::start() {
    const int chosen = engine().store().getInt(keys::CurrentItemInPlay);
    // An index outside the list leaves Player as it was, and while Player is empty update does
    // nothing. With three horses, 0 to 2 are accepted.
    if (chosen >= 0 && chosen < static_cast<int>(Players.size()))
        Player = Players[static_cast<std::size_t>(chosen)];
    // The controller must be found before playState is called, which does nothing without one.
    anim = object().getComponent<AnimationController>();
    playState("run");
}

// Playing the state already playing changes nothing, so only a change is played.
void NM_MoveToDes::playState(const char* state) {
    if (anim && anim->stateOn(0) != state) anim->play(state);
}

void NM_MoveToDes::update() {
    if (!Player) return;
    const Vec3 target = Player->position();
    // Standing exactly on the target gives no direction to face, so the turn is skipped and the
    // old heading stays.
    if (target != object().position()) object().lookAt(target);
    const float d = distance(object().position(), target);
    // Inclusive: with MinDist 2 a chaser exactly 2 units away attacks. Returning here is what
    // keeps it standing; once the horse moves off, the run resumes on a later frame.
    if (d <= static_cast<float>(MinDist)) {
        playState("clawsAttackCombo");
        return;
    }
    playState("run");
    // The step goes along the heading just set by lookAt, scaled by frame time: speed 6 over a
    // 0.02 s frame moves 0.12 units.
    object().translate(object().forward() * (static_cast<float>(MoveSpeed) * engine().time().deltaTime()));
}

} // namespace paddock
