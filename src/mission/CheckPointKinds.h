// The enumerations a checkpoint is configured with: what it does, the objective sub-kind, which trigger
// event starts it and who may trigger it. Values are the numbers scene files store.
#pragma once

#include "platform/core/EnumNames.h"

namespace paddock {

// The action a checkpoint runs.
enum class CheckPoint { Simple, ObjectiveTask, Cutscene, Dialogue, SetActive, animation, fader, waiting };
PADDOCK_ENUM_NAMES(CheckPoint, "Simple", "ObjectiveTask", "Cutscene", "Dialogue", "SetActive", "animation",
                   "fader", "waiting")

// What an ObjectiveTask checkpoint does before it reports its objective.
enum class ObjectiveTaskType { None, PickORPlace, OnlyAnimation, CallAFunction };
PADDOCK_ENUM_NAMES(ObjectiveTaskType, "None", "PickORPlace", "OnlyAnimation", "CallAFunction")

// The trigger-volume event that counts.
enum class TriggerType { Enter, Stay, Exit };
PADDOCK_ENUM_NAMES(TriggerType, "Enter", "Stay", "Exit")

// Who may trigger: the player on foot (tag "Player") or the player's vehicle (tag "PlayerVehicle").
enum class Trigger { Player, Vehicle };
PADDOCK_ENUM_NAMES(Trigger, "Player", "Vehicle")

} // namespace paddock
