// The `paddock` command line: options of a run, and the check-scenes command.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace paddock {

struct RunOptions {
    bool checkScenes = false;
    bool headless = false;
    std::filesystem::path scenes;
    std::string scene = "Menu";
    std::filesystem::path save;
    std::filesystem::path settings;
    std::vector<std::pair<std::string, int>> presets; // --set KEY=INT, in order
    int fps = 60;
    std::optional<std::int64_t> frames;
    std::optional<double> seconds;
    std::filesystem::path input;
    std::uint64_t seed = 1;
    std::set<int> rewardedFill;
    bool rewardWatched = true;
    bool adsShown = false; // --ads-shown: the ad panel for every ad
    std::filesystem::path log;
    std::filesystem::path dump;
    bool autoplay = false;
    // The window's own options.
    std::filesystem::path screenshot;
    std::filesystem::path record;
    std::filesystem::path windowEvents;
    int windowWidth = 1280;
    int windowHeight = 720;
    bool glDebug = false;
    bool mute = false;
};

struct CommandLineResult {
    std::optional<RunOptions> options; // empty: exit with `exitCode` after printing `message`
    int exitCode = 0;
    std::string message;
};

CommandLineResult parseCommandLine(int argc, const char* const* argv);
std::filesystem::path defaultSaveFile();
std::filesystem::path defaultSettingsFile();
std::filesystem::path defaultScenesFolder();
// Where a window run keeps its log when --log names none.
std::filesystem::path defaultLogFile();
// "paddock" and the version of the build.
std::string versionText();

} // namespace paddock
