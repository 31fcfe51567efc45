// Which popups are showing: objects active in the hierarchy with an enabled PopupPanel. Whether any shows
// (a hint hides under it) and whether one holds the level still (its suspendsLevel is set: the pause
// popup, the ad panel). Only active objects are walked, so a scene with every other level's content
// switched off costs little to ask once a frame.
#pragma once

namespace paddock {

class World;

bool popupShown(const World& world);
bool popupHoldsLevel(const World& world);

} // namespace paddock
