// Hiding the controls at start.
#include "animals/forbtnslidercheck.h"

#include "level/HUD_PopupManager.h"

namespace paddock {

void forbtnslidercheck::start() {
    if (HUD_PopupManager* hud = HUD_PopupManager::Instance.get()) hud->onhideControl();
}

} // namespace paddock
