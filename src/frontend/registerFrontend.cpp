// The classes of the front end and mini-games.
#include "frontend/registerFrontend.h"

#include "platform/behaviour/ClassRegistry.h"

namespace paddock {

void registerFrontendClasses(ClassRegistry& registry) { (void)registry; }

} // namespace paddock
