// Closing a mini-game's board once its level is decided.
#include "frontend/GameBoard.h"

#include "level/GameManager.h"
#include "platform/ui/Canvas.h"

namespace paddock {

void closeBoardOnceDecided(Behaviour& game, const GameManager* manager) {
    if (!manager || !manager->levelEnded()) return;
    if (Canvas* board = game.object().getComponent<Canvas>(); board && board->enabled())
        board->setEnabled(false);
}

} // namespace paddock
