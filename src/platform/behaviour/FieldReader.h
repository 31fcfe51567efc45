// What a field codec needs from the scene loader: where it is (for error messages) and deferred
// resolution of references, which resolve only after the whole scene has been read.
#pragma once

#include "platform/behaviour/ClassInfo.h"

#include <functional>
#include <string>
#include <string_view>

namespace paddock {

class SceneObject;
struct Prefab;

class FieldReader {
public:
    virtual ~FieldReader() = default;

    // Reports a field error at the current location and does not return.
    [[noreturn]] virtual void fail(const std::string& expected, const Json& found) = 0;
    // JSON pointer segments below the field, for nested values.
    virtual void push(std::string segment) = 0;
    virtual void pop() = 0;

    // `reference` is {"ref": ...} (null leaves the reference empty).
    virtual void deferObject(const Json& reference, std::function<void(SceneObject&)> assign) = 0;
    // `accept` returns false when the component does not have the field's type.
    virtual void deferComponent(const Json& reference, std::string typeName,
                                std::function<bool(Component&)> accept) = 0;
    virtual void deferPrefab(const Json& reference, std::function<void(Prefab)> assign) = 0;
};

// Pushes a segment for the lifetime of a scope.
class FieldScope {
public:
    FieldScope(FieldReader& reader, std::string segment) : reader_(reader) {
        reader_.push(std::move(segment));
    }
    ~FieldScope() { reader_.pop(); }
    FieldScope(const FieldScope&) = delete;
    FieldScope& operator=(const FieldScope&) = delete;

private:
    FieldReader& reader_;
};

} // namespace paddock
