// The game's debug log: plain lines without levels, kept in order for the state dump and optionally
// copied to a file. Diagnostics only; nothing in play reads them.
#pragma once

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace paddock {

class DebugLog {
public:
    void line(std::string_view text);
    const std::vector<std::string>& lines() const { return lines_; }
    // Also write every line to `file` from now on; false when it cannot be opened.
    bool copyTo(const std::string& file);
    void setEcho(bool echo) { echo_ = echo; }

private:
    std::vector<std::string> lines_;
    std::ofstream copy_;
    bool echo_ = false;
};

} // namespace paddock
