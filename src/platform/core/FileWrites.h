// The two ways a run writes a file other than its save. A finished document (the state dump, a
// screenshot) replaces its file whole: written beside it under a temporary name, flushed, then renamed
// over it, so a crash or a full disk never leaves half a file. A stream (the log, a recorded session) is
// written line by line straight to the system, so what came before a crash is kept; it is opened without
// following a link at its name and without waiting on a FIFO that nobody reads.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace paddock {

// Why `bytes` could not replace `file` ("writing /tmp/x.png.tmp: No space left on device"), or nullopt.
std::optional<std::string> replaceFile(const std::filesystem::path& file, std::string_view bytes);

class StreamFile {
public:
    // The file at `file`, emptied, or standard output for "-"; null with `whyNot` set when it cannot be.
    static std::unique_ptr<StreamFile> open(const std::filesystem::path& file, std::string& whyNot);
    ~StreamFile();
    StreamFile(const StreamFile&) = delete;
    StreamFile& operator=(const StreamFile&) = delete;

    // Writes every byte or records the first failure; later writes after a failure do nothing.
    void write(std::string_view bytes);
    // The first failed write ("writing /tmp/log.txt: File too large"), or nullopt.
    const std::optional<std::string>& failure() const { return failure_; }

private:
    StreamFile(int fd, std::filesystem::path shown) : fd_(fd), shown_(std::move(shown)) {}
    int fd_;
    std::filesystem::path shown_;
    std::optional<std::string> failure_;
};

} // namespace paddock
