// Builds scene objects from scene data: objects with their transforms and components, component fields
// through each class's description, and references, which resolve only after everything has been read.
// A template is checked by building one copy of it away from the scene, as a spawn would build it.
#pragma once

#include "platform/data/JsonFile.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/SceneObject.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace paddock {

class ClassRegistry;
class World;
class JsonPrefab;

// Where in the scene data a value sits; every error message starts with it.
struct DataLocation {
    std::string file;
    std::string objectPath;
    std::string component;
    std::string field;
    std::string pointer;
    std::string describe() const;
};

// The ids of one scene: objects and templates, shared with the templates that can be spawned from it.
struct SceneSymbols {
    std::map<std::string, Ref<SceneObject>, std::less<>> objects;
    std::map<std::string, std::shared_ptr<const JsonPrefab>, std::less<>> templates;
};

class SceneBuilder {
public:
    enum class Mode {
        Build, // create objects; a reference that does not resolve is an error
        Spawn, // create a template copy; a reference that does not resolve stays empty
        Check, // create a template copy to check it; a reference that does not resolve is an error
    };

    // `world` gets the objects. A Check also finds paths in `sceneWorld`, the scene the template belongs to.
    SceneBuilder(World* world, const ClassRegistry& classes, std::shared_ptr<SceneSymbols> symbols, Mode mode,
                 const World* sceneWorld = nullptr);

    // Builds every entry of an "objects" array under `parent` (nullptr: roots).
    void buildObjects(const Json& objects, const DataLocation& where, SceneObject* parent);
    SceneObject* buildObject(const Json& object, DataLocation where, SceneObject* parent);
    // Registers the entries of a "templates" array; their data is checked with a dry run.
    void addTemplates(const Json& templates, const DataLocation& where);
    // Resolves every reference read so far.
    void resolve();
    // Refuses to build more than `max` objects in all; the message names `chain` (the files being read).
    void limitObjects(std::size_t max) { maxObjects_ = max; }
    void setIncludeChain(std::string chain) { chain_ = std::move(chain); }
    std::size_t objectsBuilt() const { return built_; }

private:
    friend class BuilderFieldReader;
    struct Deferred {
        DataLocation where;
        Json reference;
        enum class Kind { Object, Component, Prefab } kind;
        std::string typeName;
        std::function<void(SceneObject&)> assignObject;
        std::function<bool(Component&)> acceptComponent;
        std::function<void(Prefab)> assignPrefab;
    };
    void readComponent(const Json& data, Component& component, const ClassInfo& info, DataLocation where);
    void readTransform(const Json& object, SceneObject* target, const DataLocation& where);
    SceneObject* lookUp(const Deferred& d, const std::string& target);
    void resolveOne(const Deferred& d);
    [[noreturn]] static void fail(const DataLocation& where, const std::string& what);

    World* world_;
    const World* sceneWorld_;
    const ClassRegistry& classes_;
    std::shared_ptr<SceneSymbols> symbols_;
    Mode mode_;
    std::map<std::string, Ref<SceneObject>, std::less<>> localIds_; // a template's own ids
    std::vector<Deferred> deferred_;
    std::size_t built_ = 0;
    std::size_t maxObjects_ = SIZE_MAX;
    std::string chain_;
};

} // namespace paddock
