// The walk over the shown objects, the scene's and the keep-alive ones.
#include "platform/ui/LevelHold.h"

#include "platform/scene/World.h"
#include "platform/ui/PopupPanel.h"

namespace paddock {
namespace {

bool holds(const SceneObject& o) {
    if (!o.activeInHierarchy()) return false; // nor anything under it
    if (const auto* panel = o.getComponent<PopupPanel>(); panel && panel->enabled() && panel->suspendsLevel)
        return true;
    for (std::size_t i = 0; i < o.childCount(); ++i)
        if (holds(*o.child(i))) return true;
    return false;
}

} // namespace

bool popupHoldsLevel(const World& world) {
    for (const auto& root : world.keptAlive())
        if (holds(*root)) return true;
    for (const auto& root : world.roots())
        if (holds(*root)) return true;
    return false;
}

} // namespace paddock
