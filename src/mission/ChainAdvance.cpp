// The chain advance: activate the parent's child at index 1, remove the current link.
#include "mission/ChainAdvance.h"

#include "platform/scene/World.h"

namespace paddock {

bool advanceChain(SceneObject& link) {
    SceneObject* parent = link.parent();
    if (!parent || parent->childCount() < 2) return false;
    parent->child(1)->setActive(true);
    link.world().remove(link);
    return true;
}

} // namespace paddock
