// The chain advance: activate the link that follows this one, remove this one.
#include "mission/ChainAdvance.h"

#include "platform/scene/World.h"

namespace paddock {

SceneObject* nextLink(const SceneObject& link) {
    const SceneObject* parent = link.parent();
    return parent ? parent->child(link.siblingIndex() + 1) : nullptr;
}

bool advanceChain(SceneObject& link) {
    SceneObject* next = nextLink(link);
    if (!next) return false;
    next->setActive(true);
    link.world().remove(link);
    return true;
}

} // namespace paddock
