// A template kept as scene data; spawning builds a fresh copy from it.
#pragma once

#include "platform/data/SceneBuilder.h"
#include "platform/scene/Prefab.h"

namespace paddock {

class JsonPrefab : public PrefabSource {
public:
    JsonPrefab(std::string id, Json data, DataLocation where, const ClassRegistry& classes,
               std::weak_ptr<SceneSymbols> symbols);

    const std::string& name() const override { return id_; }
    SceneObject& instantiate(World& world) const override;
    // Checks the template by building a copy into `scratch`, finding paths in `scene` first (throws
    // SceneError).
    void check(World& scratch, const World& scene) const;

private:
    std::string id_;
    Json data_;
    DataLocation where_;
    const ClassRegistry& classes_;
    std::weak_ptr<SceneSymbols> symbols_;
};

} // namespace paddock
