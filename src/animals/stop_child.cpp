// Parking a follower.
#include "animals/stop_child.h"

#include "animals/follow_script.h"
#include "level/Names.h"
#include "platform/physics/Collider.h"

namespace paddock {

// Swaps the follower for its copy in one trigger call: the follower's parts are switched off, its
// pose is copied, then one object is hidden and the other shown. Without a duplicate the follower
// simply disappears.
void stop_child::describe(ClassBuilder<stop_child>& c) {
    c.field("Child", &stop_child::Child, "the follower");
    c.field("duplicate", &stop_child::duplicate, "the standing copy that replaces it");
}

void stop_child::onTriggerEnter(Collider& other) {
    if (!other.object().compareTag(tags::Animal) || !Child) return;
    if (auto* follow = Child->getComponent<follow_script>()) follow->setEnabled(false);
    if (auto* box = Child->getComponent<BoxCollider>()) box->setEnabled(false);
    if (duplicate) {
        // The pose is set before the copy is switched on, so it does not first appear at its old
        // place.
        duplicate->setPosition(Child->position());
        duplicate->setRotation(Child->rotation());
    }
    Child->setActive(false);
    if (duplicate) duplicate->setActive(true);
}

} // namespace paddock
