// Escaping and cutting outside text for messages.
#include "platform/core/ShownText.h"

#include <algorithm>

namespace paddock {
namespace {

// The length of the valid UTF-8 character starting at `at`, or 0.
std::size_t utf8Length(std::string_view text, std::size_t at) {
    // Plain char may be signed, and the comparisons below need bytes from 0 to 255.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    // `smallest` is the lowest value that needs this many bytes. C0 AF decodes to 0x2F, which is
    // below 0x80, and so is refused as overlong.
    char32_t value = 0, smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, smallest = 0x10000;
    } else {
        return 0;
    }
    // Tested before the loop, which would otherwise read past the end of a character cut short.
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
        value = (value << 6) | (byte(at + i) & 0x3F);
    }
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    return length;
}

constexpr char kHex[] = "0123456789abcdef";

} // namespace

std::optional<std::size_t> invalidUtf8At(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = utf8Length(text, i);
        if (length == 0) return i;
        i += length;
    }
    return std::nullopt;
}

std::string shownText(std::string_view text, std::size_t limit) {
    std::string out;
    out.reserve(std::min(text.size(), limit ? limit + 8 : text.size()));
    for (std::size_t i = 0; i < text.size();) {
        // The test comes before a character is added, so the last one may overrun: at limit 120,
        // 119 bytes plus a six-byte escape make 125, and the dots 128. That is the limit + 8
        // reserved above.
        if (limit && out.size() >= limit) {
            out += "...";
            break;
        }
        const std::size_t length = utf8Length(text, i);
        const auto c = static_cast<unsigned char>(text[i]);
        if (length == 0) {
            // One bad byte is escaped at a time and decoding resumes at the next, so valid text
            // after it is still shown as text.
            out += std::string("\\x") + kHex[c >> 4] + kHex[c & 0xf];
            ++i;
            continue;
        }
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else if (c < 0x20 || c == 0x7f)
            out += std::string("\\u00") + kHex[c >> 4] + kHex[c & 0xf];
        else if (c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0) // C1 controls, U+0080..U+009F
            out += std::string("\\u00") + kHex[(text[i + 1] >> 4) & 0xf] + kHex[text[i + 1] & 0xf];
        else
            out.append(text.substr(i, length));
        i += length;
    }
    return out;
}

std::string quotedText(std::string_view text, std::size_t limit) {
    return '"' + shownText(text, limit) + '"';
}

} // namespace paddock
