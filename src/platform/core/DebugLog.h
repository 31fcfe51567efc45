// The game's debug log: plain lines without levels, kept in order for the state dump and optionally
// copied to a file. Diagnostics only; nothing in play reads them.
#pragma once

#include "platform/core/FileWrites.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace paddock {

class DebugLog {
public:
    void line(std::string_view text);
    const std::vector<std::string>& lines() const { return lines_; }
    // Also write every line to `file` ("-": standard output), those so far and each later one as it is
    // logged; why it cannot be opened, or nullopt.
    std::optional<std::string> copyTo(const std::filesystem::path& file);
    // The first write to the copy that failed, or nullopt.
    std::optional<std::string> copyFailure() const { return copy_ ? copy_->failure() : std::nullopt; }
    void setEcho(bool echo) { echo_ = echo; }

private:
    std::vector<std::string> lines_;
    std::unique_ptr<StreamFile> copy_;
    bool echo_ = false;
};

} // namespace paddock
