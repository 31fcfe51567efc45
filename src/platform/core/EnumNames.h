// Enumerations declared with their names in one place, for scene files (number or name) and the dump
// (name):
//     PADDOCK_ENUM(CheckPoint, Simple, ObjectiveTask, ...)
// declares `enum class CheckPoint { Simple, ObjectiveTask, ... }` and its names, in the namespace it stands
// in. Values run from 0 in declaration order.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace paddock {

template <class E>
concept NamedEnum = requires(E e) {
    { enumNames(e) } -> std::convertible_to<std::span<const std::string_view>>;
};

namespace enum_names {

constexpr std::size_t count(std::string_view list) {
    std::size_t n = 1;
    for (char c : list)
        if (c == ',') ++n;
    return n;
}

constexpr std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\n'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

// "A, B, C" as {"A", "B", "C"}.
template <std::size_t N>
constexpr std::array<std::string_view, N> split(std::string_view list) {
    std::array<std::string_view, N> names{};
    for (std::size_t i = 0; i < N; ++i) {
        const std::size_t comma = list.find(',');
        names[i] = trim(list.substr(0, comma));
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    }
    return names;
}

} // namespace enum_names
} // namespace paddock

#define PADDOCK_ENUM(Enum, ...)                                                                              \
    enum class Enum { __VA_ARGS__ };                                                                         \
    inline std::span<const std::string_view> enumNames(Enum) {                                               \
        static constexpr auto names =                                                                        \
            ::paddock::enum_names::split<::paddock::enum_names::count(#__VA_ARGS__)>(#__VA_ARGS__);          \
        return names;                                                                                        \
    }
