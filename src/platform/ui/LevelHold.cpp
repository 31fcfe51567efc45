// The walk over the shown objects, the scene's and the keep-alive ones.
#include "platform/ui/LevelHold.h"

#include "platform/scene/World.h"
#include "platform/ui/PopupPanel.h"

namespace paddock {
namespace {

// Depth first, ending at the first match. With `holdingOnly` a panel counts only if it suspends
// the level; one that does not is passed over and its children are still searched.
bool anyShown(const SceneObject& o, bool holdingOnly) {
    if (!o.activeInHierarchy()) return false; // nor anything under it
    if (const auto* panel = o.getComponent<PopupPanel>();
        panel && panel->enabled() && (panel->suspendsLevel || !holdingOnly))
        return true;
    for (std::size_t i = 0; i < o.childCount(); ++i)
        if (anyShown(*o.child(i), holdingOnly)) return true;
    return false;
}

// Keep-alive objects are a list apart from the scene's roots, and the ad panel lives there, so
// both are walked.
bool anyShown(const World& world, bool holdingOnly) {
    for (const auto& root : world.keptAlive())
        if (anyShown(*root, holdingOnly)) return true;
    for (const auto& root : world.roots())
        if (anyShown(*root, holdingOnly)) return true;
    return false;
}

} // namespace

bool popupShown(const World& world) {
    return anyShown(world, false);
}

bool popupHoldsLevel(const World& world) {
    return anyShown(world, true);
}

} // namespace paddock
