// Look-ups in class descriptions.
#include "platform/behaviour/ClassInfo.h"

#include "platform/behaviour/Behaviour.h"

#include <algorithm>

namespace paddock {
namespace {

// Finds fields and operations by exact name and runs an operation on a component after matching
// its argument. The search is linear and gives the first match or null; the result points into the
// table's vector, so it holds as long as that vector is unchanged.
template <class List>
auto* findByName(const List& list, std::string_view name) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& item) { return item.name == name; });
    return it == list.end() ? nullptr : &*it;
}

} // namespace

const char* argKindName(ArgKind kind) {
    switch (kind) {
    case ArgKind::None:
        return "no argument";
    case ArgKind::Int:
        return "an int";
    case ArgKind::Float:
        return "a float";
    case ArgKind::Bool:
        return "a bool";
    case ArgKind::String:
        return "a string";
    }
    return "?";
}

ArgKind argKindOf(const CallArg& arg) {
    // Relies on ArgKind listing its values in the order of CallArg's alternatives: an int is
    // alternative 1 and ArgKind::Int is 1. Change both together.
    return static_cast<ArgKind>(arg.index());
}

const FieldInfo* RecordInfo::field(std::string_view fieldName) const {
    return findByName(fields, fieldName);
}
const FieldInfo* ClassInfo::field(std::string_view fieldName) const {
    return findByName(fields, fieldName);
}
const OperationInfo* ClassInfo::operation(std::string_view operationName) const {
    return findByName(operations, operationName);
}

// `target` must be an object of the class described here, because self() casts without a check.
bool ClassInfo::call(Component& target, std::string_view operationName, const CallArg& arg) const {
    const OperationInfo* op = operation(operationName);
    if (!op) return false;
    if (isBehaviour) static_cast<Behaviour&>(target).startIfPending();
    // An int argument may feed a float operation, as a designer writes "arg": 2 for 2.0.
    if (op->arg == ArgKind::Float && argKindOf(arg) == ArgKind::Int) {
        op->call(self(target), CallArg(static_cast<float>(std::get<int>(arg))));
        return true;
    }
    // There is no other conversion: a float for an int operation, or no argument where one is
    // needed, gives false.
    if (op->arg != argKindOf(arg)) return false;
    op->call(self(target), arg);
    return true;
}

} // namespace paddock
