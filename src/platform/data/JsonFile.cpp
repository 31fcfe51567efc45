// JSON reading with line and column in parse errors, and a bound on nesting so that the recursive walks
// over scene data (objects in children, values in messages) stay shallow whatever a file holds.
#include "platform/data/JsonFile.h"

#include "platform/data/SceneError.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>

namespace paddock {
namespace {

// Deeper than any hand-written scene goes (an object level is two: its "children" array and itself).
constexpr int kMaxNesting = 256;

std::string lineAndColumn(const std::string& text, std::size_t offset) {
    offset = std::min(offset, text.size());
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return std::to_string(line) + ":" + std::to_string(column);
}

// Calls visit(i) for each character outside JSON strings, in order; `visit` may move i on. Returns the
// first offset `visit` reports.
template <class Visit>
std::optional<std::size_t> findOutsideStrings(const std::string& text, Visit&& visit) {
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (auto found = visit(i)) {
            return found;
        }
    }
    return std::nullopt;
}

// The offset of the first bracket that opens a level deeper than the limit, if any.
std::optional<std::size_t> tooDeepAt(const std::string& text) {
    int depth = 0;
    return findOutsideStrings(text, [&](std::size_t& i) -> std::optional<std::size_t> {
        if (text[i] == '[' || text[i] == '{') {
            if (++depth > kMaxNesting) return i;
        } else if (text[i] == ']' || text[i] == '}') {
            --depth;
        }
        return std::nullopt;
    });
}

// The offset of the first number too large for a double, if any.
std::optional<std::size_t> overflowingNumberAt(const std::string& text) {
    return findOutsideStrings(text, [&](std::size_t& i) -> std::optional<std::size_t> {
        if (text[i] != '-' && !std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
        std::size_t end = i;
        while (end < text.size() && text[end] != '\0' && std::strchr("0123456789+-.eE", text[end]))
            ++end;
        if (!std::isfinite(std::strtod(text.substr(i, end - i).c_str(), nullptr))) return i;
        i = end - 1;
        return std::nullopt;
    });
}

} // namespace

Json parseJsonText(const std::string& text, const std::string& shownName) {
    if (auto at = tooDeepAt(text))
        throw SceneError(shownName + ":" + lineAndColumn(text, *at) + ": values are nested deeper than " +
                         std::to_string(kMaxNesting) + " levels");
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& e) {
        // The byte offset is one past the character that failed.
        const std::size_t offset = e.byte == 0 ? 0 : e.byte - 1;
        // The library's text repeats the place ("parse error at line 1, column 5: ..."); keep what follows.
        std::string what = e.what();
        if (auto at = what.find("parse error"); at != std::string::npos) what = what.substr(at);
        if (what.starts_with("parse error at line"))
            if (auto colon = what.find(": "); colon != std::string::npos) what = what.substr(colon + 2);
        throw SceneError(shownName + ":" + lineAndColumn(text, offset) + ": invalid JSON: " + what);
    } catch (const Json::out_of_range& e) {
        // A number too large for a double ("1e400"); the library does not say where, so find it.
        std::string what = e.what();
        if (auto at = what.find("] "); at != std::string::npos) what = what.substr(at + 2);
        const auto at = overflowingNumberAt(text);
        throw SceneError(shownName + (at ? ":" + lineAndColumn(text, *at) : std::string()) +
                         ": invalid JSON: " + what);
    }
}

Json readJsonFile(const std::filesystem::path& file, const std::string& shownName) {
    std::error_code ec;
    std::ifstream in;
    if (std::filesystem::is_regular_file(file, ec)) in.open(file, std::ios::binary);
    if (!in.is_open()) throw SceneError(shownName + ": cannot read the file (missing or unreadable)");
    std::ostringstream text;
    text << in.rdbuf();
    return parseJsonText(text.str(), shownName);
}

std::string describeJson(const Json& value) {
    std::string text = value.dump();
    if (text.size() > 60) {
        // Cut at a character boundary, so the message stays valid UTF-8.
        std::size_t cut = 57;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
            --cut;
        text = text.substr(0, cut) + "...";
    }
    const char* kind = value.is_null()      ? "null"
                       : value.is_boolean() ? "a bool"
                       : value.is_number()  ? "a number"
                       : value.is_string()  ? "a string"
                       : value.is_array()   ? "an array"
                                            : "an object";
    return std::string(kind) + " " + text;
}

} // namespace paddock
