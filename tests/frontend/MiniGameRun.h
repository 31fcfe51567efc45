// Test support for whole-scene runs of the mini-game levels: plays "main_scene" at one level through the
// real executable at a chosen frame rate, with an input script that clicks as a player would, and reads
// the dump. Every script opens the game the same way: the start button, then the HUD's action button.
#pragma once

#include "support/Harness.h"

#include <filesystem>
#include <string>
#include <vector>

namespace paddock::test {

// The start button shows about 7 s in; the game opens from the action button at 8 s.
inline constexpr const char* kOpenGame = "7.5 click /PopCanvas/StartOK\n8 click /HUD/ActionButton\n";
inline constexpr float kGameOpens = 8.0f;

struct MiniGameRun {
    RunResult result;

    bool ok() const { return result.exitCode == 0 && result.dump.is_object(); }
    bool active(const std::string& path) const; // active in the hierarchy
    // The game's board (the canvas on the game's object) is open: it closes once the level is decided.
    bool boardOpen(const std::string& game) const { return field(game, "Canvas", "enabled").get<bool>(); }
    Json field(const std::string& path, const std::string& type, const std::string& name) const;
    int successes() const; // onSuccess calls: their ad steps ("show interstitial 3" without videos)
    int failures() const;  // onFail calls ("show interstitial 4")
    int store(const std::string& key) const;                           // -1 when absent
    int count(const std::string& list, const std::string& item) const; // in "log", "sounds", ...
};

// Runs level `key` at `fps` for `seconds` of play. `scenes` is the scenes folder (empty: the
// shipped one with the games' practice levels, keys 13 to 16).
MiniGameRun runMiniGame(int key, int fps, const std::string& script, double seconds,
                        const std::filesystem::path& scenes = {});
// The same, stopping after exactly `frames` frames.
MiniGameRun runMiniGameFrames(int key, int fps, const std::string& script, int frames,
                              const std::filesystem::path& scenes = {});

// "T click PATH" lines, one per entry.
std::string clicks(const std::vector<std::pair<double, std::string>>& at);

} // namespace paddock::test
