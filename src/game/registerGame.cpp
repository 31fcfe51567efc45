// The registry of every class scene files may name: the platform's components and the game's behaviours,
// one registration function per game folder.
#include "platform/behaviour/ClassRegistry.h"
#include "platform/registerPlatform.h"

namespace paddock {

const ClassRegistry& gameClasses() {
    static const ClassRegistry registry = [] {
        ClassRegistry r;
        registerPlatformComponents(r);
        return r;
    }();
    return registry;
}

} // namespace paddock
