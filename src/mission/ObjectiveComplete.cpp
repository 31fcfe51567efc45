// The told-to-advance chain link.
#include "mission/ObjectiveComplete.h"

#include "mission/ChainAdvance.h"

namespace paddock {

// The behaviour holds no state of its own; its one operation passes its object to the shared
// advanceChain.
void ObjectiveComplete::describe(ClassBuilder<ObjectiveComplete>& c) {
    c.op("ActivateNext", &ObjectiveComplete::ActivateNext, "advance the chain");
}

void ObjectiveComplete::ActivateNext() {
    advanceChain(object());
}

} // namespace paddock
