// The classes of the front end and mini-games.
#include "frontend/registerFrontend.h"

#include "frontend/levelmanager.h"
#include "frontend/lvl.h"
#include "platform/behaviour/ClassRegistry.h"

namespace paddock {

void registerFrontendClasses(ClassRegistry& registry) {
    registry.add<levelmanager>();
    registry.add<lvl>();
}

} // namespace paddock
