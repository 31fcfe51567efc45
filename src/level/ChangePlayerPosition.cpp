// Placing a player object on its marker at start.
#include "level/ChangePlayerPosition.h"

namespace paddock {

void ChangePlayerPosition::describe(ClassBuilder<ChangePlayerPosition>& c) {
    c.field("myPlayer", &ChangePlayerPosition::myPlayer, "the object moved at start");
    c.field("myPosition", &ChangePlayerPosition::myPosition, "the marker it is moved to");
}

void ChangePlayerPosition::start() {
    if (myPlayer && myPosition) myPlayer->setPosition(myPosition->position());
}

} // namespace paddock
