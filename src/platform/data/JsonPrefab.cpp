// Template spawning and checking.
#include "platform/data/JsonPrefab.h"

#include "platform/data/SceneError.h"

namespace paddock {

// Keeps the JSON of one template and builds a new object tree from it on request. Spawning and
// checking both use a fresh SceneBuilder, which builds the whole tree before it resolves
// references; the mode passed decides whether a missing reference is skipped or thrown. The symbol
// table owns its templates, so it is held weakly here to avoid a cycle. The class registry is held
// by reference and must outlive the template.
JsonPrefab::JsonPrefab(std::string id, Json data, DataLocation where, const ClassRegistry& classes,
                       std::weak_ptr<SceneSymbols> symbols)
    : id_(std::move(id)), data_(std::move(data)), where_(std::move(where)), classes_(classes),
      symbols_(std::move(symbols)) {}

SceneObject& JsonPrefab::instantiate(World& world) const {
    auto symbols = symbols_.lock();
    if (!symbols) symbols = std::make_shared<SceneSymbols>(); // the scene that held it is gone
    SceneBuilder builder(&world, classes_, symbols, SceneBuilder::Mode::Spawn);
    SceneObject* copy = builder.buildObject(data_, where_, nullptr);
    // References wait until the tree stands, since one may name an object built later in the same
    // copy.
    builder.resolve();
    return *copy;
}

void JsonPrefab::check(World& scratch, const World& scene) const {
    auto symbols = symbols_.lock();
    SceneBuilder builder(&scratch, classes_, symbols ? symbols : std::make_shared<SceneSymbols>(),
                         SceneBuilder::Mode::Check, &scene);
    builder.buildObject(data_, where_, nullptr);
    builder.resolve();
}

} // namespace paddock
