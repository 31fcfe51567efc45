// Objects, components, fields and references from scene data.
#include "platform/data/SceneBuilder.h"

#include "platform/behaviour/ClassRegistry.h"
#include "platform/behaviour/FieldReader.h"
#include "platform/core/ShownText.h"
#include "platform/data/JsonPrefab.h"
#include "platform/data/SceneError.h"
#include "platform/scene/World.h"

#include <algorithm>

namespace paddock {
namespace {

// Turns scene JSON into objects and components in two passes. buildObject creates the tree parent
// first and fills in plain values, while BuilderFieldReader queues references in deferred_,
// because they may name objects that do not exist yet. resolve() then finds the targets and passes
// them to the stored callbacks, so it must run after building. Locations are copied and extended
// on the way down, which lets a fault name its exact place. The mode decides where ids are
// recorded and whether a failed reference throws.
constexpr std::array<std::string_view, 9> kObjectKeys = {
    "id", "name", "tag", "active", "position", "rotation", "scale", "components", "children"};

std::string joinedKeys(std::span<const std::string_view> keys) {
    std::string out;
    for (auto k : keys)
        out += (out.empty() ? "" : ", ") + std::string(k);
    return out;
}

// Follows JSON Pointer escaping, so the key "a/b" becomes "a~1b". Going character by character
// keeps the tilde written for a slash from being escaped again.
std::string escapePointer(const std::string& key) {
    std::string out;
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

} // namespace

// Empty parts are left out, giving text such as "yard.json: object /Gate, component Door, field
// speed (at /objects/0)". The comma before the component appears only when an object path precedes
// it.
std::string DataLocation::describe() const {
    std::string out = file + ":";
    if (!objectPath.empty()) out += " object " + objectPath;
    if (!component.empty()) out += (objectPath.empty() ? " " : ", ") + std::string("component ") + component;
    if (!field.empty()) out += ", field " + field;
    if (!pointer.empty()) out += " (at " + pointer + ")";
    return out;
}

// Reads component fields for the builder, tracking the JSON pointer for messages.
class BuilderFieldReader : public FieldReader {
public:
    // The location is the reader's own copy, so push and pop never disturb the caller's.
    BuilderFieldReader(SceneBuilder& builder, DataLocation where)
        : builder_(builder), where_(std::move(where)) {}

    [[noreturn]] void fail(const std::string& expected, const Json& found) override {
        SceneBuilder::fail(where_, "expected " + expected + ", found " + describeJson(found));
    }
    void push(std::string segment) override {
        // The old length is kept because escaping changes how long a segment is. From "/a",
        // pushing "x/y" gives "/a/x~1y", and pop cuts back to two characters.
        lengths_.push_back(where_.pointer.size());
        where_.pointer += "/" + escapePointer(segment);
    }
    void pop() override {
        // Needs an earlier push that is still open; lengths_ must not be empty here.
        where_.pointer.resize(lengths_.back());
        lengths_.pop_back();
    }
    void deferObject(const Json& reference, std::function<void(SceneObject&)> assign) override {
        // For null nothing is queued, so the callback never runs and the field keeps what it held.
        // The other two defer methods do the same.
        if (checkReference(reference))
            defer(reference, SceneBuilder::Deferred::Kind::Object, {}, std::move(assign), {}, {});
    }
    // `accept` decides whether a component fits; the type name serves only the error messages in
    // resolveOne.
    void deferComponent(const Json& reference, std::string typeName,
                        std::function<bool(Component&)> accept) override {
        if (checkReference(reference))
            defer(reference, SceneBuilder::Deferred::Kind::Component, std::move(typeName), {},
                  std::move(accept), {});
    }
    void deferPrefab(const Json& reference, std::function<void(Prefab)> assign) override {
        if (checkReference(reference)) {
            // A template stands for a whole object tree, so naming a component in it is refused.
            if (reference.contains("component")) fail("a template reference {\"ref\": ID}", reference);
            defer(reference, SceneBuilder::Deferred::Kind::Prefab, {}, {}, {}, std::move(assign));
        }
    }

private:
    // False for null (the reference stays empty).
    bool checkReference(const Json& reference) {
        if (reference.is_null()) return false;
        // The order matters: the value must be known to be an object before it is indexed, and
        // "ref" to be a string before it is read as one.
        const bool ok =
            reference.is_object() && reference.contains("ref") && reference["ref"].is_string() &&
            !reference["ref"].get<std::string>().empty() &&
            std::all_of(reference.items().begin(), reference.items().end(), [](const auto& item) {
                // Other keys are refused, and "component" must be a string, because resolveOne
                // later reads both values without testing them again.
                return item.key() == "ref" || (item.key() == "component" && item.value().is_string());
            });
        if (!ok)
            fail("a reference {\"ref\": ID or \"/Path\"} (with an optional \"component\": TYPE) or null",
                 reference);
        return true;
    }
    void defer(const Json& reference, SceneBuilder::Deferred::Kind kind, std::string typeName,
               std::function<void(SceneObject&)> object, std::function<bool(Component&)> component,
               std::function<void(Prefab)> prefab) {
        // The location goes along with the entry, so a reference that fails in resolve() is still
        // reported at its own field.
        builder_.deferred_.push_back({where_, reference, kind, std::move(typeName), std::move(object),
                                      std::move(component), std::move(prefab)});
    }

    SceneBuilder& builder_;
    DataLocation where_;
    std::vector<std::size_t> lengths_;
};

// sceneWorld matters only to lookUp, which searches it for paths ahead of `world`; null skips that
// search.
SceneBuilder::SceneBuilder(World* world, const ClassRegistry& classes, std::shared_ptr<SceneSymbols> symbols,
                           Mode mode, const World* sceneWorld)
    : world_(world), sceneWorld_(sceneWorld), classes_(classes), symbols_(std::move(symbols)), mode_(mode) {}

void SceneBuilder::fail(const DataLocation& where, const std::string& what) {
    throw SceneError(where.describe() + ": " + what);
}

void SceneBuilder::buildObjects(const Json& objects, const DataLocation& where, SceneObject* parent) {
    if (!objects.is_array()) fail(where, "expected an array of objects, found " + describeJson(objects));
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // A fresh copy for each element keeps one index from piling onto the last.
        DataLocation at = where;
        at.pointer += "/" + std::to_string(i);
        buildObject(objects[i], at, parent);
    }
}

// `where` is taken by value because the object's name is added to its path. The name, keys, tag
// and active flag are checked before the object is created; transform, id and component faults
// show up after that.
SceneObject* SceneBuilder::buildObject(const Json& data, DataLocation where, SceneObject* parent) {
    // On entry objectPath is still the parent's, so faults found before the name is settled are
    // reported against the parent. With parent "/Yard" and name "Gate" it then becomes
    // "/Yard/Gate".
    const std::string parentPath = where.objectPath;
    if (!data.is_object()) fail(where, "expected an object, found " + describeJson(data));
    // The count runs over everything this builder builds, nested children included, and is tested
    // before creating. Exactly maxObjects_ objects pass; the next one throws.
    if (++built_ > maxObjects_)
        fail(where, "the scene expands to more than " + std::to_string(maxObjects_) + " objects" +
                        (chain_.empty() ? std::string() : " (read through " + chain_ + ")"));

    // A missing key gives the fallback, but an empty string throws. An empty id below can
    // therefore only mean that none was given.
    auto text = [&](const char* key, std::string fallback) {
        if (!data.contains(key)) return fallback;
        if (!data[key].is_string() || data[key].get<std::string>().empty()) {
            DataLocation at = where;
            at.pointer += std::string("/") + key;
            fail(at, std::string("expected a non-empty string for \"") + key + "\", found " +
                         describeJson(data[key]));
        }
        return data[key].get<std::string>();
    };
    const std::string id = text("id", "");
    // The id doubles as the name when none is given, so an id containing '/' then fails the test
    // below as well.
    const std::string name = text("name", id.empty() ? "GameObject" : id);
    // Names are joined with '/' into paths, and a slash inside one would make a path ambiguous.
    if (name.find('/') != std::string::npos)
        fail(where, "an object name cannot contain '/': " + quotedText(name));
    where.objectPath = parentPath + "/" + name;
    // A misspelt key stops the load instead of being silently ignored.
    for (const auto& item : data.items())
        if (std::find(kObjectKeys.begin(), kObjectKeys.end(), item.key()) == kObjectKeys.end())
            fail(where, "unknown key " + quotedText(item.key()) + " (an object takes " +
                            joinedKeys(kObjectKeys) + ")");
    const std::string tag = text("tag", std::string(kUntagged));
    bool active = true;
    if (data.contains("active")) {
        if (!data["active"].is_boolean())
            fail(where, "expected a bool for \"active\", found " + describeJson(data["active"]));
        active = data["active"].get<bool>();
    }

    SceneObject* object = &world_->createObject(name, parent);
    object->setActive(active); // before components, so inactive objects never wake
    object->setTag(TagId(tag));
    readTransform(data, object, where);

    if (!id.empty()) {
        // Scene ids must be unique among objects and templates together. A copy checks only its
        // own ids, since spawning one template twice repeats them.
        const bool taken = mode_ == Mode::Build
                               ? symbols_->objects.contains(id) || symbols_->templates.contains(id)
                               : localIds_.contains(id);
        if (taken) fail(where, "the id " + quotedText(id) + " is used twice");
        if (mode_ == Mode::Build)
            symbols_->objects[id] = object;
        else
            localIds_[id] = object;
    }

    if (data.contains("components")) {
        const Json& components = data["components"];
        DataLocation list = where;
        list.pointer += "/components";
        if (!components.is_array())
            fail(list, "expected an array of components, found " + describeJson(components));
        for (std::size_t i = 0; i < components.size(); ++i) {
            DataLocation at = list;
            at.pointer += "/" + std::to_string(i);
            const Json& c = components[i];
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                fail(at, "expected a component {\"type\": TYPE, ...}, found " + describeJson(c));
            const std::string type = c["type"].get<std::string>();
            const ClassInfo* info = classes_.find(type);
            if (!info) fail(at, "unknown component type " + quotedText(type));
            at.component = type;
            std::unique_ptr<Component> component = info->create();
            // Plain fields are filled before the object receives the component; references follow
            // in resolve().
            readComponent(c, *component, *info, at);
            object->attach(std::move(component), *info);
        }
    }
    if (data.contains("children")) {
        DataLocation at = where;
        at.pointer += "/children";
        const Json& children = data["children"];
        if (!children.is_array()) fail(at, "expected an array of objects, found " + describeJson(children));
        for (std::size_t i = 0; i < children.size(); ++i) {
            DataLocation child = at;
            child.pointer += "/" + std::to_string(i);
            // `child` carries the path with this object's name already added, which the call takes
            // as the parent path.
            buildObject(children[i], child, object);
        }
    }
    return object;
}

// Absent keys leave the object's own values alone. With a null target the values are still read,
// so malformed ones throw, but nothing is stored.
void SceneBuilder::readTransform(const Json& data, SceneObject* target, const DataLocation& where) {
    for (const char* key : {"position", "rotation", "scale"}) {
        if (!data.contains(key)) continue;
        DataLocation at = where;
        at.field = key;
        at.pointer += std::string("/") + key;
        BuilderFieldReader reader(*this, at);
        Vec3 v(0.0f);
        FieldCodec<Vec3>::read(data[key], v, reader);
        if (!target) continue;
        // The first letter is enough to tell the three keys apart; a further key would need its
        // own test, or it would be stored as the scale.
        if (key[0] == 'p')
            target->localPosition = v;
        else if (key[0] == 'r')
            target->localRotation = quatFromEuler(v);
        else
            target->localScale = v;
    }
}

// Walks the keys in the data, not the fields of the class, so fields left out keep the values the
// component was created with. "type" and "enabled" are handled before the field lookup, so a class
// field with either name could not be set from here.
void SceneBuilder::readComponent(const Json& data, Component& component, const ClassInfo& info,
                                 DataLocation where) {
    for (const auto& item : data.items()) {
        const std::string& key = item.key();
        if (key == "type") continue;
        DataLocation at = where;
        at.field = key;
        at.pointer += "/" + escapePointer(key);
        if (key == "enabled") {
            if (!item.value().is_boolean()) fail(at, "expected a bool, found " + describeJson(item.value()));
            component.setEnabled(item.value().get<bool>());
            continue;
        }
        const FieldInfo* field = info.field(key);
        if (!field) fail(at, "unknown field " + quotedText(key) + " of " + info.name);
        if (field->role != FieldRole::Designer)
            fail(at, quotedText(key) + " is set by the game while it runs, not by scene data");
        // The reader starts at this field's location, which nested faults and queued references
        // then extend.
        BuilderFieldReader reader(*this, at);
        field->read(info.self(component), item.value(), reader);
    }
}

// Stores templates as data without building them; only the id is examined here, and the contents
// are read when JsonPrefab builds a copy.
void SceneBuilder::addTemplates(const Json& templates, const DataLocation& where) {
    if (!templates.is_array())
        fail(where, "expected an array of templates, found " + describeJson(templates));
    for (std::size_t i = 0; i < templates.size(); ++i) {
        DataLocation at = where;
        at.pointer += "/" + std::to_string(i);
        const Json& t = templates[i];
        if (!t.is_object() || !t.contains("id") || !t["id"].is_string() || t["id"].get<std::string>().empty())
            fail(at, "expected a template object with an \"id\", found " + describeJson(t));
        const std::string id = t["id"].get<std::string>();
        // buildObject makes the same test from the other side, so a clash is found whichever of
        // the two is read first.
        if (symbols_->templates.contains(id) || symbols_->objects.contains(id))
            fail(at, "the id " + quotedText(id) + " is used twice");
        symbols_->templates[id] = std::make_shared<JsonPrefab>(id, t, at, classes_, symbols_);
    }
}

// A leading '/' marks a path from the root; other text is an id. Null means nothing was found, and
// the caller decides whether that is an error.
SceneObject* SceneBuilder::lookUp(const Deferred& d, const std::string& target) {
    if (target.starts_with('/')) {
        // A template being checked looks in the scene first, then in its own copy.
        if (sceneWorld_)
            if (SceneObject* found = sceneWorld_->find(target)) return found;
        return world_->find(target);
    }
    // The copy's own ids come first, so a reference inside a template reaches the object in the
    // same copy and not a scene object that shares the id.
    if (auto it = localIds_.find(target); it != localIds_.end()) return it->second.get();
    if (auto it = symbols_->objects.find(target); it != symbols_->objects.end()) return it->second.get();
    (void)d;
    return nullptr;
}

void SceneBuilder::resolve() {
    for (const Deferred& d : deferred_)
        resolveOne(d);
    // Emptied so that a second call does not run the same callbacks again.
    deferred_.clear();
}

// Templates are looked up by id alone, objects and components through lookUp. When nothing fits,
// Spawn mode returns without running the callback, and the other modes throw.
void SceneBuilder::resolveOne(const Deferred& d) {
    const std::string target = d.reference["ref"].get<std::string>();
    // A copy spawned while the game runs never fails: its data was checked when its scene loaded, and what
    // it points at may since be gone (the field then stays empty).
    const bool lenient = mode_ == Mode::Spawn;
    if (d.kind == Deferred::Kind::Prefab) {
        auto it = symbols_->templates.find(target);
        if (it == symbols_->templates.end()) {
            if (lenient) return;
            fail(d.where, "no template with the id " + quotedText(target));
        }
        d.assignPrefab(Prefab{it->second});
        return;
    }
    SceneObject* object = lookUp(d, target);
    if (!object) {
        if (lenient) return;
        // Looked up only for a clearer message: the id exists, but names a template.
        if (symbols_->templates.contains(target))
            fail(d.where, quotedText(target) + " is a template; only template fields can refer to it");
        fail(d.where, target.starts_with('/') ? "no object at the path " + quotedText(target)
                                              : "no object with the id " + quotedText(target));
    }
    if (d.kind == Deferred::Kind::Object) {
        d.assignObject(*object);
        return;
    }
    // Empty means that no type was named, and the first component the callback accepts will do.
    const std::string wanted =
        d.reference.contains("component") ? d.reference["component"].get<std::string>() : "";
    // Tested apart from the search below, so a misspelt type is not reported as a component
    // missing from the object.
    if (!wanted.empty() && !classes_.find(wanted)) {
        if (lenient) return;
        fail(d.where, "unknown component type " + quotedText(wanted));
    }
    for (const auto& c : object->components()) {
        // Names are compared exactly, so naming a base class does not match a component of a
        // derived one.
        if (!wanted.empty() && c->classInfo().name != wanted) continue;
        // Acceptance ends the search, so with several fitting components the first one wins.
        // Without a named type, a refusal just moves on to the next component.
        if (d.acceptComponent(*c)) return;
        // The named type was found but does not fit the field, so the search ends here.
        if (!wanted.empty()) {
            if (lenient) return;
            fail(d.where, "expected a " + d.typeName + ", found a " + wanted + " on " + object->path());
        }
    }
    if (lenient) return;
    // Reached when no component was taken: the text ends in "found none", or in "found no Door" if
    // the reference named Door.
    fail(d.where, "expected a " + d.typeName + " on " + object->path() + ", found " +
                      (wanted.empty() ? "none" : "no " + wanted));
}

} // namespace paddock
