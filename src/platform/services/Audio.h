// One-shot playback of sound clips. Clips are names; every play is logged in order for the dump.
#pragma once

#include <string>
#include <vector>

namespace paddock {

class Audio {
public:
    void playOneShot(const std::string& clip) { played_.push_back(clip); }
    const std::vector<std::string>& played() const { return played_; }

private:
    std::vector<std::string> played_;
};

} // namespace paddock
