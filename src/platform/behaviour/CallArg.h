// The argument of an operation called by name: none, or one int, float, bool or string.
#pragma once

#include <string>
#include <variant>

namespace paddock {

enum class ArgKind { None, Int, Float, Bool, String };
using CallArg = std::variant<std::monostate, int, float, bool, std::string>;

const char* argKindName(ArgKind kind);
ArgKind argKindOf(const CallArg& arg);

} // namespace paddock
