// The checkpoint the guiding arrow shows the way to, for the arrow's looks and the HUD's hint alike: the
// one active object tagged "CP". With none there is nothing to follow; with more than one (a level with a
// lone checkpoint beside its chain) the arrow might point at either, so no way is shown.
#pragma once

namespace paddock {

class SceneObject;
class World;

SceneObject* checkpointToFollow(const World& world);

} // namespace paddock
