// Test support for whole-scene runs of the mission levels: plays "main_scene" at a level through the real
// executable with an input script and reads the dump it leaves.
#pragma once

#include "support/Harness.h"

#include <memory>
#include <string>
#include <vector>

namespace paddock::test {

// Scripts are written at 50 frames a second, one physics step a frame, so a move in frame N meets its
// trigger in frame N. In the frame-rate table a frame number is the time of that frame at 50 fps.
inline constexpr int kMissionFps = 50;

class MissionRun {
public:
    // Runs level `level` with `script` until `stop` ("--frames N" or "--seconds S" as two words).
    MissionRun(int level, const std::string& script, std::vector<std::string> stop,
               std::vector<std::string> extra = {});

    const RunResult& result() const { return result_; }
    bool ok() const { return result_.exitCode == 0 && result_.dump.is_object(); }
    std::string problems() const { return result_.errors; }

    bool exists(const std::string& path) const { return result_.object(path) != nullptr; }
    bool active(const std::string& path) const;
    std::vector<float> position(const std::string& path) const;
    std::vector<float> rotation(const std::string& path) const;
    // A field of a component in the dump (null when the object or component is missing).
    Json field(const std::string& path, const std::string& type, const std::string& name) const;
    const Json& log() const { return result_.dump["log"]; }
    long count(const std::string& line) const;
    std::vector<std::string> sounds() const;
    int stored(const std::string& key) const;
    // Lines of the run's debug log from the first `from` on, up to (not including) the first `to`.
    std::vector<std::string> logBetween(const std::string& from, const std::string& to) const;
    // The save file the run wrote, parsed.
    Json save() const;

private:
    std::unique_ptr<TempDir> dir_; // the input script and the save file
    RunResult result_;
};

// The level's start button is up after about 7 seconds; every script presses it at 7.5 s (frame 375).
inline constexpr const char* kPressStart = "7.5 click /PopCanvas/StartOK\n";

} // namespace paddock::test
