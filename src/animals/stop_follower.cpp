// Bringing a follower home.
#include "animals/stop_follower.h"

#include "animals/LevelFader.h"
#include "animals/follow_script.h"
#include "level/Names.h"
#include "platform/animation/AnimationController.h"
#include "platform/behaviour/Statics.h"
#include "platform/components/ScreenFader.h"
#include "platform/physics/Collider.h"

namespace paddock {

// The trigger reads the shared chk and starts a sequence that does the work across a one-second
// wait. The sequence clears the flag as its last step, for every instance of the class at once.
void stop_follower::describe(ClassBuilder<stop_follower>& c) {
    c.field("Mate", &stop_follower::Mate, "the follower brought home");
    c.runtime("follower_home", &stop_follower::follower_home, "where the follower was put");
}

void stop_follower::registerStatics() {
    // The lambda reads chk when it is called, so it reports the current value and not the one at
    // registration.
    Statics::add("stop_follower.chk", [] { return Json(chk); });
}

void stop_follower::onTriggerEnter(Collider&) {
    if (chk) startSequence(fade());
}

Sequence stop_follower::fade() {
    if (ScreenFader* fader = runningLevelFader()) fader->fadeIn(1);
    if (Mate)
        if (auto* follow = Mate->getComponent<follow_script>()) follow->setEnabled(false);
    co_await seconds(1);
    // Read after the wait, so the follower lands where the spot is at that moment.
    follower_home = object().position();
    // Tested again because the reference may have emptied during the wait.
    if (Mate) {
        Mate->setPosition(follower_home);
        if (auto* controller = Mate->getComponent<AnimationController>())
            controller->play(anim::H_Idle_02_HeadShake);
        if (auto* box = Mate->getComponent<BoxCollider>()) box->setEnabled(false);
    }
    if (ScreenFader* fader = runningLevelFader()) fader->fadeOut(1);
    chk = false;
}

} // namespace paddock
