// Reading a file the game takes as input (a save, a scene or included file, an input script): only a
// regular file, never more than a set number of bytes, and its text checked for NUL bytes and UTF-8.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace paddock {

// What the game reads of one input file at most.
inline constexpr std::size_t kMaxInputFileBytes = 16u << 20;

struct TextFile {
    std::string text;
    std::optional<std::string> error; // why the file could not be read: "missing", "not a regular file"...
    // The file is there, but the system would not open it for us (EACCES, say): what it holds is unknown.
    bool refusedBySystem = false;
};

enum class Pipes {
    Refused, // only a regular file is read
    Read,    // a pipe or FIFO is read too, up to the same bound (a script given as /dev/stdin)
};

// The whole of `file` when it is a regular file (or, with Pipes::Read, a pipe) of at most `maxBytes`.
// Never waits on a FIFO that has no writer, nor on a device.
TextFile readBoundedFile(const std::filesystem::path& file, std::size_t maxBytes = kMaxInputFileBytes,
                         Pipes pipes = Pipes::Refused);

struct TextFault {
    std::size_t offset; // of the first bad byte
    std::string what;   // "a NUL byte" or "invalid UTF-8"
};

// Drops a leading UTF-8 byte-order mark (some editors write one); then the first NUL byte or byte that is
// not UTF-8, if any.
std::optional<TextFault> checkInputText(std::string& text);

// "16 MiB", "300 bytes": a size as a message gives it.
std::string byteSize(std::size_t bytes);

} // namespace paddock
