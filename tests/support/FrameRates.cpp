// The frame-rate table: the current rate and the conversion of frame stamps to times.
#include "support/FrameRates.h"

#include <cmath>
#include <cstdio>
#include <regex>
#include <sstream>

namespace paddock::test {
namespace {
// Holds the rate that FrameRateTest sets before each test and puts back to 0 after it, which makes
// runRate fall back to the runner's own rate.
int currentRate = 0;
} // namespace

int frameRate() {
    return currentRate;
}
void setFrameRate(int fps) {
    currentRate = fps;
}

int runRate(int ownFps) {
    return currentRate > 0 ? currentRate : ownFps;
}

std::string secondsText(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.12g", seconds);
    return text;
}

std::string scriptAtRate(const std::string& script, int ownFps, int fps) {
    if (fps == ownFps) return script;
    static const std::regex stamp(R"(^(\s*)f(\d+)\b)");
    std::istringstream in(script);
    std::string out, line;
    while (std::getline(in, line)) {
        std::smatch m;
        // Only a leading frame stamp is rewritten: at an own rate of 60, "f480 click" becomes "8
        // click". Lines already stamped in seconds pass through.
        if (std::regex_search(line, m, stamp))
            line = m[1].str() + secondsText(std::stod(m[2].str()) / ownFps) + line.substr(m[0].length());
        out += line + '\n';
    }
    return out;
}

std::vector<std::string> stopAtRate(const std::vector<std::string>& stop, int ownFps, int fps) {
    if (fps == ownFps || stop.size() != 2 || stop[0] != "--frames") return stop;
    return {"--seconds", secondsText(std::stod(stop[1]) / ownFps)};
}

int frameAtRate(int frame, int ownFps, int fps) {
    // Rounds up to the first frame at or after the time: frame 10 at 60 is 3.33 at 20, so 4. The
    // 1e-6 keeps a quotient a hair above a whole number from gaining a frame.
    return static_cast<int>(std::ceil(static_cast<double>(frame) * fps / ownFps - 1e-6));
}

std::string frameRateName(const ::testing::TestParamInfo<int>& info) {
    return std::to_string(info.param) + "fps";
}

} // namespace paddock::test
