// Recording a window session as an input script: keys, axes, clicks and pointer downs and ups by object
// path, each at the frame it happened, headed by the frame rate to replay it at headless. Each line goes
// to the file as it happens, so a session that ends in a crash is still replayable up to it.
#pragma once

#include "platform/core/FileWrites.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace paddock {

class InputRecorder {
public:
    // Records to `file`; an empty name records nothing.
    InputRecorder(const std::filesystem::path& file, int fps);

    bool active() const { return out_ != nullptr; }
    void add(std::int64_t frame, const std::string& action);
    // False with the reason when the file could not be opened or a line could not be written.
    bool finish(std::string& whyNot) const;

private:
    std::unique_ptr<StreamFile> out_;
    std::string openFailure_;
};

} // namespace paddock
