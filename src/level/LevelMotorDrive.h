// What the level tells the player's motor: which body it drives (the body the level names in
// `MotorBody`, else on foot the player's horse tagged "Animal" and riding the level's `Playervehicle`),
// whether the driving controls of the player's state are on screen, and whether the sprint button is held.
#pragma once

#include "platform/motor/PlayerMotor.h"

namespace paddock {

class LevelManager;

MotorDrive levelMotorDrive(const LevelManager& level);
// Makes `level` the motor's driver for as long as it stands.
void installLevelMotorDrive(LevelManager& level);

} // namespace paddock
