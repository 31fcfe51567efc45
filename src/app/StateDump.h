// The state dump: JSON of every object (path, tag, active flags, world position and rotation, every
// component's fields and runtime state), the ProgressStore, the logs and the frame count.
#pragma once

#include <nlohmann/json.hpp>

namespace paddock {

class Engine;
class SceneObject;

nlohmann::ordered_json stateDump(Engine& engine);
nlohmann::ordered_json objectDump(const SceneObject& object);

} // namespace paddock
