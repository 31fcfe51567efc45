// The checkpoint the guiding arrow shows the way to, for the arrow's looks and the HUD's hint alike: the
// first active object tagged "CP", the one `ArrowPointer` turns to. With none there is nothing to follow.
// A level with a lone checkpoint beside its chain keeps the chain first in the scene, so the way is shown.
#pragma once

namespace paddock {

class SceneObject;
class World;

SceneObject* checkpointToFollow(const World& world);

} // namespace paddock
