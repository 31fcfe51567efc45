// The plain chain link.
#include "mission/SimpleCheckpoint.h"

#include "mission/ChainAdvance.h"

namespace paddock {

// ActivateNext is registered as an operation and hands this object to advanceChain, which does the
// work.
void SimpleCheckpoint::describe(ClassBuilder<SimpleCheckpoint>& c) {
    c.op("ActivateNext", &SimpleCheckpoint::ActivateNext, "advance the chain");
}

void SimpleCheckpoint::ActivateNext() {
    advanceChain(object());
}

} // namespace paddock
