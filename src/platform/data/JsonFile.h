// Reading one JSON file of scene data, with errors given as FILE:LINE:COLUMN. The file is size-capped, its
// text checked for NUL bytes and UTF-8, and its nesting bounded, so that the recursive walks over scene
// data (objects in children, values in messages) stay shallow whatever a file holds.
#pragma once

#include "platform/core/JsonReader.h"

#include <filesystem>
#include <string>

namespace paddock {

// Throws SceneError naming `shownName` on a missing, oversized or non-regular file or a parse error.
Json readJsonFile(const std::filesystem::path& file, const std::string& shownName);
// Parses `text` as the contents of `shownName`.
Json parseJsonText(std::string text, const std::string& shownName);
// A short text form of a value for error messages.
std::string describeJson(const Json& value);

} // namespace paddock
