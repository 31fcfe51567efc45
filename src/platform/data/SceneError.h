// A scene data error. Its message names the file, the object path, the component and the field, and says
// what was expected and what was found. The message is always one line: control characters and bytes that
// are not UTF-8 (a key with a newline, a path given on the command line) are written as escapes.
#pragma once

#include "platform/core/ShownText.h"

#include <stdexcept>
#include <string>

namespace paddock {

class SceneError : public std::runtime_error {
public:
    explicit SceneError(const std::string& message) : std::runtime_error(oneLine(message)) {}

private:
    static std::string oneLine(const std::string& text) { return shownText(text, 0); }
};

} // namespace paddock
