// The check that every object a player must see or reach is drawn: the horses, foals, rivals, the
// predator and the runaway, the vehicle, every checkpoint, the water, food and home volumes, and every
// object a checkpoint switches on need a RenderShape on themselves or a child (an object a checkpoint
// switches on may instead be a piece of the UI, a camera, or a script with no volume to reach). It knows
// every game folder's classes, so it lives with the registry of them all.
#pragma once

#include <string>
#include <vector>

namespace paddock {

class World;

// Appends one line per undrawn object, naming its path and what the player needs it for.
void checkSeenObjectsDrawn(const World& world, std::vector<std::string>& problems);

} // namespace paddock
