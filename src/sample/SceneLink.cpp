// Opening a scene from a placeholder screen.
#include "sample/SceneLink.h"

#include "platform/Engine.h"

#include <algorithm>

namespace paddock {

// Open() records the level, if one is set, and then loads the named scene; start() calls it when
// openOnStart is set.
void SceneLink::describe(ClassBuilder<SceneLink>& c) {
    c.field("scene", &SceneLink::scene, "the scene to open");
    c.field("level", &SceneLink::level, "level number stored as \"key\" first; 0 for none");
    c.field("openOnStart", &SceneLink::openOnStart, "open the scene when this screen starts");
    c.op("Open", &SceneLink::Open, "open the scene");
}

void SceneLink::start() {
    if (openOnStart) Open();
}

void SceneLink::Open() {
    ProgressStore& store = engine().store();
    if (level > 0) {
        // Keeps the highest level opened: with 5 stored, opening level 3 leaves "openlevel" at 5
        // while "key" becomes 3.
        store.setInt("openlevel", std::max(store.getInt("openlevel"), level));
        store.setInt("key", level);
    }
    // Loaded after the store is written, so the opened scene can read the new "key".
    if (!scene.empty()) engine().scenes().load(scene);
}

} // namespace paddock
