// Debug log lines.
#include "platform/core/DebugLog.h"

#include <iostream>

namespace paddock {

void DebugLog::line(std::string_view text) {
    lines_.emplace_back(text);
    // The newline is joined on first, so the copy gets each line in one write.
    if (copy_) copy_->write(std::string(text) + '\n');
    if (echo_) std::cout << text << '\n';
}

std::optional<std::string> DebugLog::copyTo(const std::filesystem::path& file) {
    std::string whyNot;
    // A failed open leaves copy_ null, which also closes any earlier copy.
    copy_ = StreamFile::open(file, whyNot);
    if (!copy_) return whyNot;
    for (const std::string& earlier : lines_)
        copy_->write(earlier + '\n');
    return std::nullopt;
}

} // namespace paddock
