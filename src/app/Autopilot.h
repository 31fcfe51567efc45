// The autopilot for unattended play: every so often it presses the first button a player could press,
// in scene order, preferring buttons it has pressed least. Deterministic, like every headless run.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace paddock {

class Engine;

class Autopilot {
public:
    static constexpr std::int64_t kFramesBetweenPresses = 90;

    void beforeFrame(Engine& engine, std::int64_t frame);

private:
    std::map<std::string, int> presses_;
};

} // namespace paddock
