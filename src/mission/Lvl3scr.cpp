// The teacher's hand-over to the quiz.
#include "mission/Lvl3scr.h"

#include "level/LevelStartCutscene.h"
#include "platform/animation/AnimationController.h"

namespace paddock {

// Starting the behaviour launches one timed sequence, which waits and then makes the whole
// hand-over in a single go.
void Lvl3scr::describe(ClassBuilder<Lvl3scr>& c) {
    c.field("quizgame", &Lvl3scr::quizgame, "the quiz game, activated after the introduction");
    c.field("teacher", &Lvl3scr::teacher, "the teacher figure with an animation controller");
    c.field("cam", &Lvl3scr::cam, "camera carrying a LevelStartCutscene");
}

void Lvl3scr::start() {
    startSequence(handOver());
}

Sequence Lvl3scr::handOver() {
    co_await seconds(kIntroSeconds);
    // The references are tested after the wait, not before it, because an object may have gone in
    // the meantime; each missing one skips just its own step.
    if (teacher)
        if (auto* animator = teacher->getComponent<AnimationController>()) animator->setEnabled(false);
    if (quizgame) quizgame->setActive(true);
    if (cam)
        if (auto* movement = cam->getComponent<LevelStartCutscene>()) movement->setEnabled(true);
}

} // namespace paddock
