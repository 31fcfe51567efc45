// Reaching the running level's fader.
#include "animals/LevelFader.h"

#include "level/GameManager.h"
#include "level/HUD_PopupManager.h"
#include "level/LevelManager.h"
#include "platform/components/ScreenFader.h"
#include "platform/scene/SceneObject.h"

namespace paddock {

// Follows the links afresh on each call and keeps nothing, so the result follows the current
// LevelManager::Instance. Callers must test for null.
ScreenFader* runningLevelFader() {
    const LevelManager* level = LevelManager::Instance.get();
    if (!level || !level->gameManager) return nullptr;
    const auto* hud = level->gameManager->object().getComponent<HUD_PopupManager>();
    return hud ? hud->fader.get() : nullptr;
}

} // namespace paddock
