// Activating the chosen level's root in the level scene.
#include "frontend/lvl.h"

#include "frontend/levelmanager.h"
#include "platform/Engine.h"

namespace paddock {

void lvl::describe(ClassBuilder<lvl>& c) {
    c.field("lvls", &lvl::lvls, "root object of each level; entry 0 is level 1");
    c.field("UseMyKey", &lvl::UseMyKey, "take the level number from key instead of the saved \"key\"");
    c.field("key", &lvl::key, "the level number used with UseMyKey");
}

void lvl::awake() {
    const int n = UseMyKey ? key : levelmanager::GetLevel(engine());
    // A number outside the list (a fresh save has "key" 0) activates nothing.
    if (n < 1 || static_cast<std::size_t>(n) > lvls.size()) return;
    const Ref<SceneObject>& root = lvls[static_cast<std::size_t>(n - 1)];
    if (!UseMyKey) engine().log().line(root ? root->name() : std::string("null"));
    if (root) root->setActive(true);
}

} // namespace paddock
