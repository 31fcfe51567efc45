// Recording a window session as an input script: keys, axes, clicks and pointer downs and ups by object
// path, each at the frame it happened, headed by the frame rate to replay it at headless.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace paddock {

class InputRecorder {
public:
    InputRecorder(std::filesystem::path file, int fps) : file_(std::move(file)), fps_(fps) {}

    bool active() const { return !file_.empty(); }
    void add(std::int64_t frame, const std::string& action);
    // False with the reason when the file cannot be written.
    bool write(std::string& whyNot) const;

private:
    std::filesystem::path file_;
    int fps_;
    std::vector<std::string> lines_;
};

} // namespace paddock
