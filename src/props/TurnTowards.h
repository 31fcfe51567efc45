// The turn-towards rule the motion props share: the object's forward turns towards the target's position by
// at most 15 radians a second of frame time, and the object then looks along it with the world up as up.
#pragma once

namespace paddock {

class SceneObject;

inline constexpr float kTurnRadiansPerSecond = 15.0f;

void turnTowards(SceneObject& object, const SceneObject& target, float frameTime);

} // namespace paddock
