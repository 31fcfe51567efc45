// Enumerations declare their names once, for scene files (number or name) and the dump (name):
//     PADDOCK_ENUM_NAMES(CheckPoint, "Simple", "ObjectiveTask", ...)
// next to the enumeration, in the same namespace. Values run from 0 in declaration order.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace paddock {

template <class E>
concept NamedEnum = requires(E e) {
    { enumNames(e) } -> std::convertible_to<std::span<const std::string_view>>;
};

} // namespace paddock

#define PADDOCK_ENUM_NAMES(Enum, ...)                                                                        \
    inline std::span<const std::string_view> enumNames(Enum) {                                               \
        static constexpr std::string_view names[] = {__VA_ARGS__};                                           \
        return names;                                                                                        \
    }
