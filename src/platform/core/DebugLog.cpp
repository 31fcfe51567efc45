// Debug log lines.
#include "platform/core/DebugLog.h"

#include <iostream>

namespace paddock {

// Stores each line in memory, then copies it to the optional outputs; flushing per line keeps the
// file current if the game crashes.
void DebugLog::line(std::string_view text) {
    lines_.emplace_back(text);
    if (copy_.is_open()) copy_ << text << '\n' << std::flush;
    if (echo_) std::cout << text << '\n';
}

bool DebugLog::copyTo(const std::string& file) {
    copy_.open(file, std::ios::out | std::ios::trunc);
    return copy_.is_open();
}

} // namespace paddock
