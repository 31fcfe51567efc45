// Test support for whole-scene runs of the level scene: runs the real executable headless on main_scene
// with an input script and reads what the dump says about the level. `runLevel` runs the level-core scenes
// (levels 1 and 2 as the level core's fixture keeps them, see LevelSceneCopy.h); `runLevelOn` any folder.
#pragma once

#include "support/Harness.h"

#include <string>
#include <vector>

namespace paddock::test {

struct LevelRun {
    RunResult result;

    bool active(const std::string& path) const; // active in the hierarchy
    bool enabled(const std::string& path, const std::string& type) const;
    Json field(const std::string& path, const std::string& type, const std::string& name) const;
    Json level(const std::string& name, int level = 1) const;    // a field of level N's LevelManager
    std::vector<std::string> list(const std::string& key) const; // "sounds", "log", "loads", ...
    std::vector<std::string> adsShown() const;                   // the "show ..." requests only
    int store(const std::string& key) const;                     // -1 when absent
    int count(const std::string& key, const std::string& item) const;
};

// The rate the scripts' frame numbers count at; in the frame-rate table they are times at this rate.
inline constexpr int kLevelFps = 60;

// `script` is the input script's text; `args` are more command-line options (--ads, --set, ...).
LevelRun runLevel(int key, const std::string& script, int frames, std::vector<std::string> args = {});
// As runLevel, on the scenes in `scenes`.
LevelRun runLevelOn(const std::filesystem::path& scenes, int key, const std::string& script, int frames,
                    std::vector<std::string> args = {});
// For the rules that count frames (the needs bars drain by the frame): `frames` and the script's "fN"
// stamps are frames at the table's rate, the same count at every rate.
LevelRun runLevelCountingFrames(int key, const std::string& script, int frames,
                                std::vector<std::string> args = {});

// At 60 frames a second level 1's start button shows in frame 421; the scripts press it in frame 430.
inline constexpr int kPressStartFrame = 430;

} // namespace paddock::test
