// The enumerations a checkpoint is configured with: what it does, the objective sub-kind, which trigger
// event starts it and who may trigger it. Values are the numbers scene files store.
#pragma once

#include "platform/core/EnumNames.h"

namespace paddock {

// The action a checkpoint runs.
PADDOCK_ENUM(CheckPoint, Simple, ObjectiveTask, Cutscene, Dialogue, SetActive, animation, fader, waiting)

// What an ObjectiveTask checkpoint does before it reports its objective.
PADDOCK_ENUM(ObjectiveTaskType, None, PickORPlace, OnlyAnimation, CallAFunction)

// The trigger-volume event that counts.
PADDOCK_ENUM(TriggerType, Enter, Stay, Exit)

// Who may trigger: the player on foot (tag "Player") or the player's vehicle (tag "PlayerVehicle").
PADDOCK_ENUM(Trigger, Player, Vehicle)

} // namespace paddock
