// The classes of the level runner, game manager, HUD, event camera.
#include "level/registerLevel.h"

#include "platform/behaviour/ClassRegistry.h"

namespace paddock {

void registerLevelClasses(ClassRegistry& registry) { (void)registry; }

} // namespace paddock
