// Showing the controls at start.
#include "animals/doorClose.h"

#include "level/HUD_PopupManager.h"

namespace paddock {

void doorClose::start() {
    if (HUD_PopupManager* hud = HUD_PopupManager::Instance.get()) hud->onshowcontrol();
}

} // namespace paddock
