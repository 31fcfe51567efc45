// The classes of the checkpoint chain, objective triggers, level scripts.
#include "mission/registerMission.h"

#include "platform/behaviour/ClassRegistry.h"

namespace paddock {

void registerMissionClasses(ClassRegistry& registry) { (void)registry; }

} // namespace paddock
