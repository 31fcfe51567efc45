// A mini-game's board is the canvas on the game's own object. Once the game's level is decided, by the
// game or by anything else that ends the level (a needs bar run out), the board closes: its canvas is
// disabled, so nothing of it is drawn or can be pressed beside the level's end popup. The game's
// behaviour, its timers and its figures in the world go on as before.
#pragma once

namespace paddock {

class Behaviour;
class GameManager;

// Closes `game`'s board if `manager` has decided the level; call it every frame, after the game's own
// outcome step.
void closeBoardOnceDecided(Behaviour& game, const GameManager* manager);

} // namespace paddock
