// Reading one JSON file of scene data, with parse errors given as FILE:LINE:COLUMN.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace paddock {

using Json = nlohmann::ordered_json;

// Throws SceneError naming `shownName` on a missing file or a parse error.
Json readJsonFile(const std::filesystem::path& file, const std::string& shownName);
// Parses `text` as the contents of `shownName`.
Json parseJsonText(const std::string& text, const std::string& shownName);
// A short text form of a value for error messages.
std::string describeJson(const Json& value);

} // namespace paddock
