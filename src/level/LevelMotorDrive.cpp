// The level's side of the player's motor.
#include "level/LevelMotorDrive.h"

#include "level/GameManager.h"
#include "level/HUD_PopupManager.h"
#include "level/LevelManager.h"
#include "level/Names.h"
#include "platform/Engine.h"
#include "platform/ui/Canvas.h"

namespace paddock {

MotorDrive levelMotorDrive(const LevelManager& level) {
    MotorDrive drive;
    const GameManager* gm = level.gameManager.get();
    const bool onFoot = level.PlayerCurrentState == PlayerState::onFoot;
    if (level.MotorBody)
        drive.body = level.MotorBody.get();
    else if (!onFoot)
        drive.body = level.Playervehicle.get();
    else if (gm && gm->plyer_active)
        drive.body = gm->plyer_active.get();
    else
        drive.body = level.world().findWithTag(tags::Animal);

    const HUD_PopupManager* hud = level.hudPopupManager.get();
    const Canvas* controls = hud ? (onFoot ? hud->PlayerControls : hud->VehicleCanvas).get() : nullptr;
    drive.controlsLive = controls && controls->enabled() && reachableOnScreen(controls->object());
    drive.sprint = gm && gm->ispressed;
    return drive;
}

void installLevelMotorDrive(LevelManager& level) {
    // The motor drops the driver once the level runner is gone, so the reference cannot dangle.
    level.engine().motor().setDriver(level, [&level] { return levelMotorDrive(level); });
}

} // namespace paddock
