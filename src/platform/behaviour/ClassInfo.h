// One description per class of its designer-set and runtime fields and of its operations callable by
// name. The scene loader, button bindings, named delayed calls, the state dump and scene checks all walk
// this table; no other code spells a field name.
#pragma once

#include "platform/behaviour/CallArg.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace paddock {

class Component;
class FieldReader;
using Json = nlohmann::ordered_json;

enum class FieldRole { Designer, Runtime };

struct FieldInfo {
    std::string name;
    FieldRole role = FieldRole::Designer;
    std::string description;
    // `self` is the object the field belongs to (a component or a plain record).
    std::function<void(void* self, const Json& value, FieldReader& reader)> read;
    std::function<Json(const void* self)> write;
};

struct OperationInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::string description;
    std::function<void(void* self, const CallArg& arg)> call;
};

// Fields of a plain record held by value in a behaviour (an objective entry, say).
struct RecordInfo {
    std::string name;
    std::vector<FieldInfo> fields;
    const FieldInfo* field(std::string_view fieldName) const;
};

struct ClassInfo {
    std::string name;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    std::function<std::unique_ptr<Component>()> create;
    void* (*self)(Component&) = nullptr;
    const void* (*constSelf)(const Component&) = nullptr;
    bool isBehaviour = false;
    bool hasUpdate = false;
    bool hasFixedUpdate = false;

    const FieldInfo* field(std::string_view fieldName) const;
    const OperationInfo* operation(std::string_view operationName) const;
    // Calls the named operation; false (and nothing happens) when the name or the argument kind does not fit.
    bool call(Component& target, std::string_view operationName, const CallArg& arg = {}) const;
};

} // namespace paddock
