// Tags as small interned ids, so comparing a collider's tag or looking objects up by tag never hashes a
// string on the hot path. The table is process-wide; a tag keeps its id for the whole run.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace paddock {

class TagId {
public:
    constexpr TagId() = default; // "Untagged"
    explicit TagId(std::string_view name);

    const std::string& name() const;
    std::uint32_t index() const { return index_; }
    bool operator==(const TagId&) const = default;

private:
    std::uint32_t index_ = 0;
};

inline constexpr std::string_view kUntagged = "Untagged";

} // namespace paddock
