// Activating the chosen level's root in the level scene.
#include "frontend/lvl.h"

#include "frontend/levelmanager.h"
#include "platform/Engine.h"

#include <algorithm>

namespace paddock {

void lvl::describe(ClassBuilder<lvl>& c) {
    c.field("lvls", &lvl::lvls, "root object of each level; entry 0 is level 1");
    c.field("UseMyKey", &lvl::UseMyKey, "take the level number from key instead of the saved \"key\"");
    c.field("key", &lvl::key, "the level number used with UseMyKey");
}

void lvl::awake() {
    int n = UseMyKey ? key : levelmanager::GetLevel(engine());
    // A fresh save has "key" 0: nothing is activated. Past the last level (the last one won sets the next
    // number) the last level is played again, so the stable's play never opens an empty world.
    if (n < 1 || lvls.empty()) return;
    n = std::min(n, static_cast<int>(lvls.size()));
    const Ref<SceneObject>& root = lvls[static_cast<std::size_t>(n - 1)];
    if (!UseMyKey) engine().log().line(root ? root->name() : std::string("null"));
    if (root) root->setActive(true);
}

} // namespace paddock
