// Choosing the camera the player sees.
#include "platform/components/Camera.h"

#include "platform/scene/World.h"

namespace paddock {

// Scans the world's objects once, keeping the best enabled camera so far. A later camera replaces
// it only when strictly better, so a full tie keeps the earlier one, and with no candidate the
// result is null.
Camera* activeCamera(const World& world) {
    static const TagId mainCamera{"MainCamera"};
    Camera* best = nullptr;
    auto better = [](const Camera& c, const Camera& than) {
        if (c.depth != than.depth) return c.depth > than.depth;
        return than.object().compareTag(mainCamera) && !c.object().compareTag(mainCamera);
    };
    world.forEachObject([&](SceneObject& o) {
        if (!o.activeInHierarchy()) return;
        for (Camera* c : o.getComponents<Camera>())
            if (c->enabled() && (!best || better(*c, *best))) best = c;
    });
    return best;
}

} // namespace paddock
