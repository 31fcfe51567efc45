// Pointing at the current checkpoint.
#include "props/ArrowPointer.h"

#include "level/Names.h"
#include "platform/scene/World.h"

namespace paddock {

void ArrowPointer::update() {
    if (SceneObject* checkpoint = world().findWithTag(tags::CP)) object().lookAt(checkpoint->position());
}

} // namespace paddock
