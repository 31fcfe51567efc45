// Handing the rival on.
#include "animals/active_next_chkpoint.h"

#include "level/Names.h"
#include "platform/physics/Collider.h"

namespace paddock {

void active_next_chkpoint::describe(ClassBuilder<active_next_chkpoint>& c) {
    c.field("next_chk_pint", &active_next_chkpoint::next_chk_pint, "the next route marker");
}

void active_next_chkpoint::onTriggerEnter(Collider& other) {
    if (!other.object().compareTag(tags::racer)) return;
    // Comes before the check for a next marker, so the last marker of a route also goes off once
    // reached.
    object().setActive(false);
    if (!next_chk_pint) return;
    next_chk_pint->setActive(true);
    // Only the heading is changed; the rival keeps its position.
    other.object().setRotation(next_chk_pint->rotation());
}

} // namespace paddock
