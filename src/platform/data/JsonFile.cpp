// JSON reading with line and column in parse errors.
#include "platform/data/JsonFile.h"

#include "platform/data/SceneError.h"

#include <fstream>
#include <sstream>

namespace paddock {

Json parseJsonText(const std::string& text, const std::string& shownName) {
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& e) {
        // The byte offset is one past the character that failed; turn it into a line and column.
        const std::size_t offset = e.byte == 0 ? 0 : std::min<std::size_t>(e.byte - 1, text.size());
        std::size_t line = 1, column = 1;
        for (std::size_t i = 0; i < offset; ++i) {
            if (text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        std::string what = e.what();
        if (auto at = what.find("parse error"); at != std::string::npos) what = what.substr(at);
        throw SceneError(shownName + ":" + std::to_string(line) + ":" + std::to_string(column) +
                         ": invalid JSON: " + what);
    }
}

Json readJsonFile(const std::filesystem::path& file, const std::string& shownName) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SceneError(shownName + ": cannot read the file (missing or unreadable)");
    std::ostringstream text;
    text << in.rdbuf();
    return parseJsonText(text.str(), shownName);
}

std::string describeJson(const Json& value) {
    std::string text = value.dump();
    if (text.size() > 60) text = text.substr(0, 57) + "...";
    const char* kind = value.is_null()      ? "null"
                       : value.is_boolean() ? "a bool"
                       : value.is_number()  ? "a number"
                       : value.is_string()  ? "a string"
                       : value.is_array()   ? "an array"
                                            : "an object";
    return std::string(kind) + " " + text;
}

} // namespace paddock
