// Writing the recorded input script as it is played.
#include "platform/backend/sdl2/InputRecorder.h"

namespace paddock {

// Writes session actions to a script file as they come. The constructor keeps an open error in
// openFailure_, add() writes nothing while out_ is null, and finish() turns either kind of failure
// into a message.
InputRecorder::InputRecorder(const std::filesystem::path& file, int fps) {
    if (file.empty()) return;
    out_ = StreamFile::open(file, openFailure_);
    if (out_)
        out_->write("# recorded in the window at " + std::to_string(fps) +
                    " fps; replay with: paddock --headless --fps " + std::to_string(fps) + " --input " +
                    file.filename().string() + "\n");
}

void InputRecorder::add(std::int64_t frame, const std::string& action) {
    if (out_) out_->write("f" + std::to_string(frame) + " " + action + "\n");
}

// With an empty file name neither check applies, so recording nothing counts as success.
bool InputRecorder::finish(std::string& whyNot) const {
    if (!openFailure_.empty()) {
        whyNot = "cannot record the input: " + openFailure_;
        return false;
    }
    if (out_ && out_->failure()) {
        whyNot = "the recorded input is incomplete: " + *out_->failure();
        return false;
    }
    return true;
}

} // namespace paddock
