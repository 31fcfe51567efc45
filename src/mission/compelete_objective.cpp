// The objective volume's report and coin reward.
#include "mission/compelete_objective.h"

#include "level/LevelManager.h"
#include "level/Names.h"
#include "platform/Engine.h"
#include "platform/physics/Collider.h"

namespace paddock {

// Entry by a collider tagged Animal drives everything here: the report, the payment and the
// effect.
void compelete_objective::describe(ClassBuilder<compelete_objective>& c) {
    c.field("Obj_name", &compelete_objective::Obj_name, "the objective reported");
    c.field("particles", &compelete_objective::particles, "the volume's effect, switched off on arrival");
}

void compelete_objective::onTriggerEnter(Collider& other) {
    if (!other.object().compareTag(tags::Animal)) return;
    if (LevelManager::Instance) LevelManager::Instance->TaskCompleted(Obj_name);
    ProgressStore& store = engine().store();
    // The reward is added to the stored score, so 250 becomes 350. It does not depend on the
    // report above, which is skipped when no level is running.
    store.setInt(keys::score, store.getInt(keys::score) + kCoinReward);
    if (particles) particles->setActive(false);
}

} // namespace paddock
