// Whether the player is on foot or riding. The level runner holds the current state; the HUD, the game
// manager, the checkpoints and the doors read it. Scene files give a value by name or by number.
#pragma once

#include "platform/core/EnumNames.h"

namespace paddock {

PADDOCK_ENUM(PlayerState, onFoot, onRide)

} // namespace paddock
