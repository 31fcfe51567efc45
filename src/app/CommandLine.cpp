// Command-line parsing with CLI11; bad usage is one line naming what is wrong, then the usage line.
#include "app/CommandLine.h"

#include "platform/services/AdService.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>

namespace paddock {
namespace {

constexpr const char* kUsage =
    "usage: paddock [--headless] [--scenes DIR] [--scene NAME] [--save FILE] "
    "[--set KEY=INT]... [--fps N] [--frames N | --seconds S] [--input FILE] "
    "[--seed N] [--ads none|all|LIST] [--ad-reward yes|no] [--log FILE] "
    "[--dump FILE] [--autoplay] [--screenshot FILE] [--record FILE] [--events FILE] "
    "[--window WxH] [--gl-debug] [--mute]\n       paddock check-scenes [--scenes DIR]";

CommandLineResult usageError(const std::string& what) {
    return {std::nullopt, 2, "paddock: " + what + "\n" + kUsage};
}

std::optional<std::pair<std::string, int>> parsePreset(const std::string& text) {
    const auto eq = text.find('=');
    if (eq == std::string::npos || eq == 0) return std::nullopt;
    const std::string value = text.substr(eq + 1);
    try {
        std::size_t used = 0;
        const long long v = std::stoll(value, &used);
        if (used != value.size() || v < INT32_MIN || v > INT32_MAX) return std::nullopt;
        return std::pair{text.substr(0, eq), static_cast<int>(v)};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

std::filesystem::path defaultSaveFile() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::filesystem::path(data) / "paddock" / "progress.json";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "paddock" / "progress.json";
    return "paddock-progress.json";
}

std::filesystem::path defaultScenesFolder() {
#ifdef PADDOCK_DEFAULT_SCENES
    return PADDOCK_DEFAULT_SCENES;
#else
    return "scenes";
#endif
}

CommandLineResult parseCommandLine(int argc, const char* const* argv) {
    CLI::App app{"Paddock, a horse-care game", "paddock"};
    app.allow_extras(false);
    RunOptions o;
    o.scenes = defaultScenesFolder();
    o.save = defaultSaveFile();
    std::string scenes, save, input, log, dump, ads = "none", reward = "yes";
    std::vector<std::string> presets;
    std::int64_t frames = 0;
    double seconds = 0;

    auto* check = app.add_subcommand("check-scenes", "check every scene file against the game's contracts");
    check->add_option("--scenes", scenes, "folder of scene files");

    app.add_flag("--headless", o.headless, "no window; fixed frame time 1/fps");
    app.add_option("--scenes", scenes, "folder of scene files");
    app.add_option("--scene", o.scene, "first scene to load");
    app.add_option("--save", save, "the progress file");
    app.add_option("--set", presets, "write KEY=INT into the progress store before the first frame");
    app.add_option("--fps", o.fps, "frame rate, headless and in the window (the last one given counts)")
        ->check(CLI::Range(1, 10000))
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    auto* framesOpt =
        app.add_option("--frames", frames, "stop after N frames")->check(CLI::NonNegativeNumber);
    auto* secondsOpt =
        app.add_option("--seconds", seconds, "stop after S seconds")->check(CLI::NonNegativeNumber);
    framesOpt->excludes(secondsOpt);
    app.add_option("--input", input, "input script");
    app.add_option("--seed", o.seed, "seed of the random source");
    app.add_option("--ads", ads, "rewarded placements with a video: none, all or a list like 2,3");
    app.add_option("--ad-reward", reward, "whether a shown rewarded video is watched to the end")
        ->check(CLI::IsMember({"yes", "no"}));
    app.add_option("--log", log, "also write the debug log to FILE");
    app.add_option("--dump", dump, "write the state dump when the run stops");
    app.add_flag("--autoplay", o.autoplay, "the autopilot plays");
    std::string screenshot, record, events, windowSize;
    app.add_option("--screenshot", screenshot, "window: write the last frame of the run as a PNG");
    app.add_option("--record", record, "window: write the session's input as an input script");
    app.add_option("--events", events, "window: inject the window events of FILE");
    app.add_option("--window", windowSize, "window: its size in pixels, WxH (default 1280x720)");
    app.add_flag("--gl-debug", o.glDebug, "window: GL's debug output on, every GL error on stderr");
    app.add_flag("--mute", o.mute, "window: start with the sound off");

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        return {std::nullopt, 0, app.help() + kUsage};
    } catch (const CLI::ParseError& e) {
        return usageError(e.what());
    }

    o.checkScenes = check->parsed();
    if (!scenes.empty()) o.scenes = scenes;
    if (!save.empty()) o.save = save;
    o.input = input;
    o.log = log;
    o.dump = dump;
    if (framesOpt->count()) o.frames = frames;
    if (secondsOpt->count()) o.seconds = seconds;
    o.rewardWatched = reward == "yes";
    o.screenshot = screenshot;
    o.record = record;
    o.windowEvents = events;
    if (!windowSize.empty()) {
        int w = 0, h = 0;
        char extra = 0;
        if (std::sscanf(windowSize.c_str(), "%dx%d%c", &w, &h, &extra) != 2 || w < 64 || h < 64 ||
            w > 16384 || h > 16384)
            return usageError("--window: expected a size like 1280x720, found \"" + windowSize + "\"");
        o.windowWidth = w;
        o.windowHeight = h;
    }
    if (!o.screenshot.empty() && !o.frames && !o.seconds)
        return usageError("--screenshot: needs --frames N or --seconds S to know which frame to keep");
    auto fill = AdService::parseFill(ads);
    if (!fill)
        return usageError("--ads: expected none, all or a list of placements 0 to 4 like 2,3, found \"" +
                          ads + "\"");
    o.rewardedFill = *fill;
    for (const auto& p : presets) {
        auto parsed = parsePreset(p);
        if (!parsed) return usageError("--set: expected KEY=INT, found \"" + p + "\"");
        o.presets.push_back(*parsed);
    }
    return {o, 0, ""};
}

} // namespace paddock
