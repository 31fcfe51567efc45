// A scene data error. Its message names the file, the object path, the component and the field, and says
// what was expected and what was found. The message is always one line: control characters that scene
// data may carry into it (a key with a newline, say) are written as escapes.
#pragma once

#include <stdexcept>
#include <string>

namespace paddock {

class SceneError : public std::runtime_error {
public:
    explicit SceneError(const std::string& message) : std::runtime_error(oneLine(message)) {}

private:
    static std::string oneLine(const std::string& text) {
        static constexpr char kHex[] = "0123456789abcdef";
        std::string out;
        out.reserve(text.size());
        for (char ch : text) {
            const auto c = static_cast<unsigned char>(ch);
            if (c == '\n')
                out += "\\n";
            else if (c == '\r')
                out += "\\r";
            else if (c == '\t')
                out += "\\t";
            else if (c < 0x20 || c == 0x7f)
                out += std::string("\\u00") + kHex[c >> 4] + kHex[c & 0xf];
            else
                out += ch;
        }
        return out;
    }
};

} // namespace paddock
