// The rival's destination.
#include "animals/RaceDestination.h"

#include "level/LevelManager.h"
#include "level/Names.h"
#include "platform/Engine.h"
#include "platform/physics/Collider.h"

namespace paddock {

void RaceDestination::describe(ClassBuilder<RaceDestination>& c) {
    c.runtime("LM", &RaceDestination::LM, "the level runner, found at start");
}

// When no object carries the tag, or it has no LevelManager, LM stays empty and arrivals are
// logged without failing anything.
void RaceDestination::start() {
    if (SceneObject* runner = world().findWithTag(tags::LevelManager))
        LM = runner->getComponent<LevelManager>();
}

void RaceDestination::onTriggerEnter(Collider& other) {
    // Logged before the tag test, so arrivals other than rivals appear as well.
    engine().log().line(other.object().name());
    if (other.object().compareTag(tags::Rival) && LM) LM->Failed();
}

} // namespace paddock
