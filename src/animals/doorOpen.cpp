// Hiding the controls every frame.
#include "animals/doorOpen.h"

#include "level/HUD_PopupManager.h"

namespace paddock {

void doorOpen::update() {
    if (HUD_PopupManager* hud = HUD_PopupManager::Instance.get()) hud->onhideControl();
}

} // namespace paddock
