// The objective panel volume.
#include "mission/objecive_panel.h"

#include "level/Names.h"
#include "platform/physics/Collider.h"
#include "platform/scene/World.h"

namespace paddock {

// An object tagged Animal entering the trigger shows the panel and starts the timed sequence that
// hides it and removes this volume; other objects are ignored.
void objecive_panel::describe(ClassBuilder<objecive_panel>& c) {
    c.field("obj_panel", &objecive_panel::obj_panel, "the panel to show");
}

void objecive_panel::onTriggerEnter(Collider& other) {
    if (!other.object().compareTag(tags::Animal)) return;
    if (obj_panel) obj_panel->setActive(true);
    startSequence(showPanel());
}

Sequence objecive_panel::showPanel() {
    co_await seconds(kShowSeconds);
    // An unset panel is skipped here, but the volume is still removed.
    if (obj_panel) obj_panel->setActive(false);
    world().remove(object());
}

} // namespace paddock
