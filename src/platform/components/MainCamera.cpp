// Finding the main camera by its tag.
#include "platform/components/MainCamera.h"

#include "platform/components/Camera.h"
#include "platform/scene/World.h"

namespace paddock {

Camera* mainCamera(const World& world) {
    static const TagId kMainCamera("MainCamera");
    for (SceneObject* o : world.findAllWithTag(kMainCamera))
        for (Camera* camera : o->getComponents<Camera>())
            if (camera->isActiveAndEnabled()) return camera;
    return nullptr;
}

} // namespace paddock
