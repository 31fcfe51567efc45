// Whether a shown popup holds the level still: an object active in the hierarchy with an enabled
// PopupPanel whose suspendsLevel is set (the pause popup, the ad panel). Only active objects are walked,
// so a scene with every other level's content switched off costs little to ask once a frame.
#pragma once

namespace paddock {

class World;

bool popupHoldsLevel(const World& world);

} // namespace paddock
