// Deciding the race.
#include "animals/win_loose.h"

#include "animals/LevelFader.h"
#include "level/GameManager.h"
#include "level/LevelManager.h"
#include "level/Names.h"
#include "platform/components/ScreenFader.h"
#include "platform/physics/Collider.h"

namespace paddock {

// Sorts each arrival by tag into a win, a loss or nothing, and lets the first two share the same
// ending. The outcome is reported to the level's managers at once, before the fade starts, so the
// fade is only for show and decides nothing.
void win_loose::describe(ClassBuilder<win_loose>& c) {
    c.field("Obj_name", &win_loose::Obj_name, "the objective reported when the player is first");
    c.field("particles", &win_loose::particles, "the finish-line effect, switched off when decided");
    c.field("failed_pop", &win_loose::failed_pop, "not read");
    c.field("controls", &win_loose::controls, "the on-screen controls, switched off when a rival wins");
}

void win_loose::onTriggerEnter(Collider& other) {
    const SceneObject& arrival = other.object();
    if (arrival.compareTag(tags::Animal)) {
        // A missing manager skips the report alone; the line still closes and the fade still runs.
        if (LevelManager::Instance) LevelManager::Instance->TaskCompleted(Obj_name);
        if (particles) particles->setActive(false);
    } else if (arrival.compareTag(tags::racer)) {
        if (GameManager::Instance) GameManager::Instance->onFail();
        if (particles) particles->setActive(false);
        if (controls) controls->setActive(false);
    } else {
        // Leaving here keeps the line open: an unrelated collider must neither disable the box nor
        // start the fade.
        return;
    }
    if (auto* line = object().getComponent<BoxCollider>()) line->setEnabled(false);
    startSequence(fade());
}

Sequence win_loose::fade() {
    if (ScreenFader* fader = runningLevelFader()) fader->fadeIn(1);
    co_await seconds(1);
    // The fader is looked up again, as the one found before the wait may no longer be running.
    if (ScreenFader* fader = runningLevelFader()) fader->fadeOut(1);
}

} // namespace paddock
