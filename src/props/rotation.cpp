// A fixed turn each frame.
#include "props/rotation.h"

#include "platform/scene/SceneObject.h"

namespace paddock {

void rotation::update() {
    object().rotate({0.0f, kDegreesPerFrame, 0.0f});
}

} // namespace paddock
