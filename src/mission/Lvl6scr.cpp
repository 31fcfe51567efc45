// The deciding zone.
#include "mission/Lvl6scr.h"

#include "level/GameManager.h"
#include "level/Names.h"
#include "platform/physics/Collider.h"

namespace paddock {

// The trigger handler filters what enters by tag, then lets the flag choose between the
// GameManager's two outcomes.
void Lvl6scr::describe(ClassBuilder<Lvl6scr>& c) {
    c.field("gamemanager", &Lvl6scr::gamemanager, "carries the level's GameManager");
    c.field("go", &Lvl6scr::go, "entering wins; otherwise it fails");
}

void Lvl6scr::onTriggerEnter(Collider& other) {
    // An unset gamemanager ends the handler here, so neither outcome is reported.
    if (!other.object().compareTag(tags::Player) || !gamemanager) return;
    if (auto* manager = gamemanager->getComponent<GameManager>()) {
        if (go)
            manager->onSuccess();
        else
            manager->onFail();
    }
}

} // namespace paddock
