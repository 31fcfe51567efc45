// The contact trigger's three tests, in order.
#include "animals/setoff.h"

#include "level/Names.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"

namespace paddock {

// Tests the tag of the object that entered and switches off whatever that tag stands for.
void setoff::describe(ClassBuilder<setoff>& c) {
    c.field("boy", &setoff::boy, "hidden by a contact tagged b");
    c.field("girl", &setoff::girl, "hidden by a contact tagged g");
}

void setoff::onTriggerEnter(Collider& other) {
    const SceneObject& o = other.object();
    // The tests are separate ifs, not an else chain, and an unset boy or girl merely skips its own
    // line.
    if (o.compareTag(tags::b) && boy) boy->setActive(false);
    if (o.compareTag(tags::g) && girl) girl->setActive(false);
    if (o.compareTag(tags::boxx)) object().setActive(false);
}

} // namespace paddock
