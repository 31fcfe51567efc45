// Scene JSON files read through the bounded reader, with faults placed by line and column.
#include "platform/data/JsonFile.h"

#include "platform/core/BoundedText.h"
#include "platform/data/SceneError.h"

#include <algorithm>

namespace paddock {
namespace {

// Turns a file or a text into a Json value, or throws a SceneError that says where the fault lies.
// readJsonFile fetches the text and hands it to parseJsonText, which checks the raw text before
// parsing it. Both of those steps report byte offsets, and a scan from the start of the text turns
// them into line and column, both counted from 1: offset 4 in "ab\ncd" gives 2:2.
std::string lineAndColumn(const std::string& text, std::size_t offset) {
    offset = std::min(offset, text.size());
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            // Columns count bytes, so a two-byte character moves the column by two.
            ++column;
        }
    }
    return std::to_string(line) + ":" + std::to_string(column);
}

} // namespace

Json parseJsonText(std::string text, const std::string& shownName) {
    if (auto fault = checkInputText(text))
        throw SceneError(shownName + ":" + lineAndColumn(text, fault->offset) +
                         ": invalid JSON: " + fault->what + " (a scene file is UTF-8 text)");
    auto read = readJson(text);
    if (auto* value = std::get_if<Json>(&read)) return std::move(*value);
    const JsonFault& fault = std::get<JsonFault>(read);
    std::string where = shownName;
    if (fault.offset) where += ":" + lineAndColumn(text, *fault.offset);
    if (!fault.pointer.empty()) where += " (at " + fault.pointer + ")";
    // Text nested too deeply can still be well-formed, so it is not called invalid JSON. It is
    // known by the start of its message, which has to stay in step with the reader's wording.
    const bool syntax = fault.offset && !fault.what.starts_with("values are nested");
    throw SceneError(where + ": " + (syntax ? "invalid JSON: " : "") + fault.what);
}

Json readJsonFile(const std::filesystem::path& file, const std::string& shownName) {
    TextFile read = readBoundedFile(file);
    if (read.error) throw SceneError(shownName + ": cannot read the file (" + *read.error + ")");
    return parseJsonText(std::move(read.text), shownName);
}

std::string describeJson(const Json& value) {
    std::string text = value.dump();
    if (text.size() > 60) {
        // Cut at a character boundary, so the message stays valid UTF-8.
        std::size_t cut = 57;
        // text[cut] is the first byte dropped. If it continues a character, the cut would split
        // that character, so it moves back to the lead byte: a two-byte character at 56 and 57 is
        // dropped whole.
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
