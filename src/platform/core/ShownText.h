// Text from outside the game (file contents, paths, command-line words) as it may appear in a message:
// control bytes and bytes that are not UTF-8 written as escapes, and long values cut short, so that an
// error stays one readable line and never steers the terminal.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace paddock {

// The byte offset of the first byte that does not start a valid UTF-8 character, if any. Overlong forms,
// surrogates and values past U+10FFFF are invalid.
std::optional<std::size_t> invalidUtf8At(std::string_view text);

// `text` with control bytes as \n, \r, \t or \u00XX and invalid UTF-8 bytes as \xXX; cut after about
// `limit` bytes (at a character boundary) with "..." appended. A limit of 0 means no cut.
std::string shownText(std::string_view text, std::size_t limit = 120);

// shownText in double quotes.
std::string quotedText(std::string_view text, std::size_t limit = 120);

} // namespace paddock
