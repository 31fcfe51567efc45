// A template object: a stored scene object description that can be spawned as a copy.
#pragma once

#include "platform/core/Math.h"

#include <memory>
#include <string>

namespace paddock {

class SceneObject;
class World;

class PrefabSource {
public:
    virtual ~PrefabSource() = default;
    virtual const std::string& name() const = 0;
    // Builds a copy as a new root object of `world`.
    virtual SceneObject& instantiate(World& world) const = 0;
};

struct Prefab {
    std::shared_ptr<const PrefabSource> source;
    explicit operator bool() const { return source != nullptr; }
};

} // namespace paddock
