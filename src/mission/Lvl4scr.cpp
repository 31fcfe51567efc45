// The flag level's timed win, through a named call of win.
#include "mission/Lvl4scr.h"

#include "level/GameManager.h"
#include "platform/animation/AnimationController.h"

namespace paddock {

// The start switches the animation on and schedules the win, which reaches the GameManager through
// the object that carries it.
void Lvl4scr::describe(ClassBuilder<Lvl4scr>& c) {
    c.field("gamemanager", &Lvl4scr::gamemanager, "carries the level's GameManager");
    c.field("flaganimator", &Lvl4scr::flaganimator, "carries the flag's animation controller");
    c.op("win", &Lvl4scr::win, "end the level with success");
}

void Lvl4scr::start() {
    if (flaganimator)
        if (auto* animator = flaganimator->getComponent<AnimationController>()) animator->setEnabled(true);
    // The call goes by name, so renaming win means changing this string as well as the one in
    // describe.
    invoke("win", kWinSeconds);
}

void Lvl4scr::win() {
    if (gamemanager)
        if (auto* manager = gamemanager->getComponent<GameManager>()) manager->onSuccess();
}

} // namespace paddock
