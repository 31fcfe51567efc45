// The one JSON reader for everything the game reads: a streaming parse (no recursion, however deep the
// text) that refuses nesting past a limit, duplicate keys and numbers too large for a double, and builds
// ordered objects in time linear in the text's size.
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace paddock {

using Json = nlohmann::ordered_json;

// Deeper than any hand-written scene goes (an object level is two: its "children" array and itself).
inline constexpr int kMaxJsonNesting = 256;

struct JsonFault {
    std::optional<std::size_t> offset; // byte offset of the fault, when known
    std::string pointer;               // the object holding a duplicate key, as a JSON pointer
    std::string what;                  // one line, outside text escaped and cut
};

// Parses `text` (one JSON value, nothing after it).
std::variant<Json, JsonFault> readJson(std::string_view text, int maxNesting = kMaxJsonNesting);

// Appends `key` to an object whose keys are known to be new, without the linear search of ordered_json's
// operator[]; for writers that fill large objects from already unique keys.
void appendNewKey(Json& object, std::string key, Json value);

} // namespace paddock
