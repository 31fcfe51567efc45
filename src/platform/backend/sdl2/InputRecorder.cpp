// Writing the recorded input script.
#include "platform/backend/sdl2/InputRecorder.h"

#include <fstream>

namespace paddock {

// Collects one text line per input action while a target file is set, then writes them in the
// order they were added. An empty path turns recording off: add drops its action and write
// succeeds without touching a file.
void InputRecorder::add(std::int64_t frame, const std::string& action) {
    if (active()) lines_.push_back("f" + std::to_string(frame) + " " + action);
}

bool InputRecorder::write(std::string& whyNot) const {
    if (!active()) return true;
    std::ofstream out(file_, std::ios::trunc);
    // The header is a # line that carries fps_, since the frame numbers below only fit that rate.
    out << "# recorded in the window at " << fps_ << " fps; replay with: paddock --headless --fps " << fps_
        << " --input " << file_.filename().string() << "\n";
    for (const std::string& line : lines_)
        out << line << '\n';
    if (!out) {
        whyNot = "cannot write the recorded input to " + file_.string();
        return false;
    }
    return true;
}

} // namespace paddock
