// The object the window's axes move: the active player on foot, else the player's horse.
#pragma once

namespace paddock {

class Engine;
class SceneObject;

SceneObject* playerOrHorse(Engine& engine);

} // namespace paddock
