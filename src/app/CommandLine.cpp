// Command-line parsing with CLI11; bad usage is one line naming what is wrong, then the usage line.
#include "app/CommandLine.h"

#include "app/GameFolders.h"
#include "platform/services/AdService.h"

#include <CLI/CLI.hpp>

namespace paddock {
namespace {

constexpr const char* kUsage = "usage: paddock [--headless] [--scenes DIR] [--scene NAME] [--save FILE] "
                               "[--settings FILE] "
                               "[--set KEY=INT]... [--fps N] [--frames N | --seconds S] [--input FILE] "
                               "[--seed N] [--ads none|all|LIST] [--ad-reward yes|no] [--log FILE] "
                               "[--dump FILE] [--autoplay] [--screenshot FILE] [--record FILE]\n"
                               "       paddock check-scenes [--scenes DIR]\n"
                               "       paddock --help | --version";

// The options as the command line's documentation gives them, one a line.
constexpr const char* kHelp =
    "paddock [options]                  play from \"Menu\" (window; --headless for none)\n"
    "paddock check-scenes [--scenes DIR]\n"
    "  --headless            no window; fixed frame time 1/fps\n"
    "  --scenes DIR          folder of scene files (default: the installed scenes/)\n"
    "  --scene NAME          first scene to load (default \"Menu\")\n"
    "  --save FILE           the ProgressStore file (default: the player's data folder)\n"
    "  --settings FILE       the settings file (default: settings.conf in the player's config folder)\n"
    "  --set KEY=INT         write KEY into the ProgressStore before the first frame (repeatable)\n"
    "  --fps N               headless frame rate (default 60)\n"
    "  --frames N | --seconds S   stop after N frames or S seconds of unscaled time\n"
    "  --input FILE          input script\n"
    "  --seed N              seed of the one random source (default 1)\n"
    "  --ads FILL            rewarded placements that have a video loaded: none (default), all, or a list "
    "like 2,3\n"
    "  --ad-reward yes|no    whether a shown rewarded video is watched to the end (default yes)\n"
    "  --log FILE            also write the debug log lines to FILE (window runs: the player's data folder)\n"
    "  --dump FILE           write the state dump when the run stops\n"
    "  --autoplay            the autopilot plays\n"
    "  --screenshot FILE     window: write the last frame of the run as a PNG\n"
    "  --record FILE         window: write the session's input as an input script that replays headless\n"
    "  --version             print the version and exit\n"
    "  --help                print this help and exit\n"
    "Exit status: 0 the run ended as asked; 2 bad command line; 3 scene data error; 4 input script error;\n"
    "5 save file could not be written; 1 anything else.";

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
    return folders::playerData() / "progress.json";
}

std::filesystem::path defaultSettingsFile() {
    return folders::playerConfig() / "settings.conf";
}

std::filesystem::path defaultScenesFolder() {
    return folders::scenes();
}

std::filesystem::path defaultLogFile() {
    return folders::playerData() / "paddock.log";
}

std::string versionText() {
    return std::string("paddock ") + PADDOCK_VERSION;
}

CommandLineResult parseCommandLine(int argc, const char* const* argv) {
    CLI::App app{"Paddock, a horse-care game", "paddock"};
    app.allow_extras(false);
    app.set_help_flag(); // the help is ours, worded as the documentation words it
    bool help = false, version = false;
    app.add_flag("-h,--help", help);
    app.add_flag("--version", version);
    RunOptions o;
    o.scenes = defaultScenesFolder();
    o.save = defaultSaveFile();
    o.settings = defaultSettingsFile();
    std::string scenes, save, settings, input, log, dump, screenshot, record, ads = "none", reward = "yes";
    std::vector<std::string> presets;
    std::int64_t frames = 0;
    double seconds = 0;

    auto* check = app.add_subcommand("check-scenes", "check every scene file against the game's contracts");
    check->add_option("--scenes", scenes, "folder of scene files");
    check->add_flag("-h,--help", help);

    app.add_flag("--headless", o.headless, "no window; fixed frame time 1/fps");
    app.add_option("--scenes", scenes, "folder of scene files");
    app.add_option("--scene", o.scene, "first scene to load");
    app.add_option("--save", save, "the progress file");
    app.add_option("--settings", settings, "the settings file");
    app.add_option("--set", presets, "write KEY=INT into the progress store before the first frame");
    app.add_option("--fps", o.fps, "headless frame rate")->check(CLI::Range(1, 10000));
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
    app.add_option("--screenshot", screenshot, "window: write the last frame as a PNG");
    app.add_option("--record", record, "window: write the session's input as an input script");

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        return {std::nullopt, 0, kHelp};
    } catch (const CLI::ParseError& e) {
        if (help) return {std::nullopt, 0, kHelp};
        if (version) return {std::nullopt, 0, versionText()};
        return usageError(e.what());
    }
    if (help) return {std::nullopt, 0, kHelp};
    if (version) return {std::nullopt, 0, versionText()};

    o.checkScenes = check->parsed();
    if (!scenes.empty()) o.scenes = scenes;
    if (!save.empty()) o.save = save;
    if (!settings.empty()) o.settings = settings;
    o.input = input;
    o.log = log;
    o.dump = dump;
    o.screenshot = screenshot;
    o.record = record;
    if (framesOpt->count()) o.frames = frames;
    if (secondsOpt->count()) o.seconds = seconds;
    o.rewardWatched = reward == "yes";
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
