// Command-line parsing with CLI11; bad usage is one line naming what is wrong. Every value is checked for
// form and range here, so that no option can make a run go on without end.
#include "app/CommandLine.h"

#include "app/OutputFiles.h"

#include "app/GameFolders.h"
#include "app/PlainNumber.h"
#include "platform/core/ShownText.h"
#include "platform/services/AdService.h"

#include <CLI/CLI.hpp>

#include <climits>
#include <cstdio>

namespace paddock {
namespace {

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
    "  --ads-shown           show the simulated ad panel for every ad (else only for a rewarded video asked "
    "for)\n"
    "  --log FILE            also write the debug log lines to FILE, - for standard output\n"
    "                        (window runs: the player's data folder)\n"
    "  --dump FILE           write the state dump when the run stops\n"
    "  --autoplay            the autopilot plays\n"
    "  --screenshot FILE     window: write the last frame of the run as a PNG\n"
    "  --record FILE         window: write the session's input as an input script that replays headless\n"
    "  --events FILE         window: inject the window events of FILE (mouse, taps by path, keys)\n"
    "  --window WxH          window: its size in pixels (default 1280x720)\n"
    "  --gl-debug            window: GL's debug output on, every GL error on stderr\n"
    "  --mute                window: start with the sound off\n"
    "  --version             print the version and exit\n"
    "  --help                print this help and exit\n"
    "Exit status: 0 the run ended as asked; 2 bad command line; 3 scene data error; 4 input script error;\n"
    "5 save file could not be written; 1 anything else.";

// The longest run an option can ask for: about 190 days at 60 frames a second.
constexpr std::int64_t kMaxFrames = 1'000'000'000;
// Some 185 days. At 60 frames a second this makes 960,000,000 frames, just under kMaxFrames, so
// both limits allow runs of about the same length. The refusal of --seconds below spells this
// number out, so change the two together.
constexpr double kMaxSeconds = 16'000'000;
// Counted in bytes of UTF-8, so a key with accented letters reaches the limit with fewer
// characters.
constexpr std::size_t kMaxKeyBytes = 200;

// One line: what is wrong, and where the usage is.
CommandLineResult usageError(const std::string& what) {
    // The empty options tell the caller to print the message and exit, here with status 2, the
    // help text's "bad command line".
    return {std::nullopt, 2, "paddock: " + what + " (paddock --help shows the usage)"};
}

// Splits at the first '=', so a key can never hold one: "coins=5" gives the key "coins" and the
// number 5, while "a=b=3" gives the key "a" and leaves "b=3" to be read as the number. Text
// without '=' or with nothing before it is refused. The caller words the error, so an empty result
// is enough here.
std::optional<std::pair<std::string, int>> parsePreset(const std::string& text) {
    const auto eq = text.find('=');
    if (eq == std::string::npos || eq == 0) return std::nullopt;
    const std::string key = text.substr(0, eq);
    // A key is written to the save and the dump: printable UTF-8 only.
    if (key.size() > kMaxKeyBytes || shownText(key, 0) != key || key.find('"') != std::string::npos)
        return std::nullopt;
    // When '=' is the last character, eq + 1 equals the length, which substr accepts, and the
    // number's text is empty. The INT32 bounds are what let the cast below keep the value.
    auto value = plainInteger(std::string_view(text).substr(eq + 1), INT32_MIN, INT32_MAX);
    if (!value) return std::nullopt;
    return std::pair{key, static_cast<int>(*value)};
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

// The parser does not put this into RunOptions::log: an empty log path is how runGame knows that
// none was named, and it then takes this file for window runs only, creating the folder first.
std::filesystem::path defaultLogFile() {
    return folders::playerData() / "paddock.log";
}

std::string versionText() {
    return std::string("paddock ") + PADDOCK_VERSION;
}

// Works in two passes. CLI11 sorts the arguments and mostly stores them as text; after that the
// numbers, sizes and lists are converted here, so that a refusal can name the option, its range
// and what was found. The first fault ends the parse with a usage error, and options are returned
// only when every check has passed.
CommandLineResult parseCommandLine(int argc, const char* const* argv) {
    CLI::App app{"Paddock, a horse-care game", "paddock"};
    // An unknown argument makes CLI11 throw a ParseError instead of being ignored.
    app.allow_extras(false);
    app.set_help_flag(); // the help is ours, worded as the documentation words it
    bool help = false, version = false;
    app.add_flag("-h,--help", help);
    app.add_flag("--version", version);
    RunOptions o;
    // The defaults go in first and are replaced after the parse only by names that were given.
    o.scenes = defaultScenesFolder();
    o.save = defaultSaveFile();
    o.settings = defaultSettingsFile();
    // CLI11 leaves a variable alone when its option is absent, so "none" and "yes" are the
    // defaults of --ads and --ad-reward.
    std::string scenes, save, settings, input, log, dump, screenshot, record, ads = "none", reward = "yes";
    std::string fps, frames, seconds, seed;
    std::vector<std::string> presets;

    auto* check = app.add_subcommand("check-scenes", "check every scene file against the game's contracts");
    // Bound to the same string as the main --scenes, so the folder may be named before or after
    // the word check-scenes.
    auto* checkScenesOpt = check->add_option("--scenes", scenes, "folder of scene files");
    // Shares the main flag's variable, so check-scenes --help prints the same help text.
    check->add_flag("-h,--help", help);

    auto* headlessOpt = app.add_flag("--headless", o.headless, "no window; fixed frame time 1/fps");
    auto* scenesOpt = app.add_option("--scenes", scenes, "folder of scene files");
    auto* sceneOpt = app.add_option("--scene", o.scene, "first scene to load");
    auto* saveOpt = app.add_option("--save", save, "the progress file");
    auto* settingsOpt = app.add_option("--settings", settings, "the settings file");
    app.add_option("--set", presets, "write KEY=INT into the progress store before the first frame");
    auto* fpsOpt = app.add_option("--fps", fps, "headless frame rate, 1 to 10000");
    auto* framesOpt = app.add_option("--frames", frames, "stop after N frames");
    auto* secondsOpt = app.add_option("--seconds", seconds, "stop after S seconds");
    // stopBefore looks at the seconds only when no frame count is set, so with both given one
    // would be ignored; CLI11 refuses the pair instead.
    framesOpt->excludes(secondsOpt);
    auto* inputOpt = app.add_option("--input", input, "input script");
    auto* seedOpt = app.add_option("--seed", seed, "seed of the random source");
    app.add_option("--ads", ads, "rewarded placements with a video: none, all or a list like 2,3");
    app.add_option("--ad-reward", reward, "whether a shown rewarded video is watched to the end")
        ->check(CLI::IsMember({"yes", "no"}));
    app.add_flag("--ads-shown", o.adsShown, "show the simulated ad panel for every ad");
    auto* logOpt = app.add_option("--log", log, "also write the debug log to FILE");
    auto* dumpOpt = app.add_option("--dump", dump, "write the state dump when the run stops");
    app.add_flag("--autoplay", o.autoplay, "the autopilot plays");
    auto* screenshotOpt = app.add_option("--screenshot", screenshot, "window: write the last frame as a PNG");
    auto* recordOpt =
        app.add_option("--record", record, "window: write the session's input as an input script");
    std::string events, windowSize;
    auto* eventsOpt = app.add_option("--events", events, "window: inject the window events of FILE");
    auto* windowOpt =
        app.add_option("--window", windowSize, "window: its size in pixels, WxH (default 1280x720)");
    auto* glDebugOpt =
        app.add_flag("--gl-debug", o.glDebug, "window: GL's debug output on, every GL error on stderr");
    auto* muteOpt = app.add_flag("--mute", o.mute, "window: start with the sound off");
    // What only a window can do is a mistake in a run without one, never silently dropped.
    for (CLI::Option* windowOnly : {screenshotOpt, recordOpt, eventsOpt, windowOpt, glDebugOpt, muteOpt})
        headlessOpt->excludes(windowOnly);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        return {std::nullopt, 0, kHelp};
    } catch (const CLI::ParseError& e) {
        // A request for help or the version that CLI11 had already stored when it threw still wins
        // over the fault.
        if (help) return {std::nullopt, 0, kHelp};
        if (version) return {std::nullopt, 0, versionText()};
        return usageError(shownText(e.what(), 200));
    }
    // Comes before the value checks, so --help --fps 0 prints the help and not a complaint about
    // the rate.
    if (help) return {std::nullopt, 0, kHelp};
    if (version) return {std::nullopt, 0, versionText()};

    // A name given empty is a mistake, never "the default".
    const std::pair<CLI::Option*, const std::string*> names[] = {
        {checkScenesOpt, &scenes},    {scenesOpt, &scenes}, {sceneOpt, &o.scene}, {saveOpt, &save},
        {settingsOpt, &settings},     {inputOpt, &input},   {logOpt, &log},       {dumpOpt, &dump},
        {screenshotOpt, &screenshot}, {recordOpt, &record}, {eventsOpt, &events}};
    // The count tells an option given as "" from one not given. Without this check, --dump ""
    // would pass for no dump at all, as the later code takes an empty path to mean "not asked
    // for".
    for (const auto& [option, value] : names)
        if (option->count() && value->empty())
            return usageError(option->get_name() + ": expected a name, found \"\"");
    if (fpsOpt->count()) {
        auto v = plainInteger(fps, 1, 10000);
        if (!v) return usageError("--fps: expected a whole number from 1 to 10000, found " + quotedText(fps));
        o.fps = static_cast<int>(*v);
    }
    // Zero is allowed: the first scene is loaded and the run stops before its first frame. Without
    // the option, o.frames stays empty and sets no limit.
    if (framesOpt->count()) {
        auto v = plainInteger(frames, 0, kMaxFrames);
        if (!v)
            return usageError("--frames: expected a whole number from 0 to " + std::to_string(kMaxFrames) +
                              ", found " + quotedText(frames));
        o.frames = *v;
    }
    if (secondsOpt->count()) {
        auto v = plainDecimal(seconds, 0, kMaxSeconds);
        if (!v)
            return usageError("--seconds: expected a plain decimal number from 0 to 16000000, found " +
                              quotedText(seconds));
        o.seconds = *v;
    }
    // The top is INT64_MAX, not the full unsigned range, so the cast to an unsigned seed keeps the
    // value.
    if (seedOpt->count()) {
        auto v = plainInteger(seed, 0, INT64_MAX);
        if (!v) return usageError("--seed: expected a whole number from 0, found " + quotedText(seed));
        o.seed = static_cast<std::uint64_t>(*v);
    }

    o.checkScenes = check->parsed();
    // Empty can only mean "not given" here, as the loop above has refused names given empty; the
    // defaults then stand.
    if (!scenes.empty()) o.scenes = scenes;
    if (!save.empty()) o.save = save;
    if (!settings.empty()) o.settings = settings;
    o.input = input;
    o.log = log;
    o.dump = dump;
    o.screenshot = screenshot;
    o.record = record;
    // The IsMember check lets through only yes and no, so anything but "yes" is "no".
    o.rewardWatched = reward == "yes";
    o.windowEvents = events;
    if (windowOpt->count()) {
        // For "1280x720" the 'x' is at 4, so the width is read from "1280" and the height from
        // "720".
        const std::size_t by = windowSize.find('x');
        const auto w = plainInteger(std::string_view(windowSize).substr(0, by), 64, 16384);
        // Without an 'x', by + 1 would wrap round to 0 and "800" would be read as both width and
        // height; the test leaves the height empty, so the size is refused.
        const auto h = by == std::string::npos
                           ? std::nullopt
                           : plainInteger(std::string_view(windowSize).substr(by + 1), 64, 16384);
        if (!w || !h)
            return usageError("--window: expected a size like 1280x720, each side 64 to 16384, found " +
                              quotedText(windowSize));
        o.windowWidth = static_cast<int>(*w);
        o.windowHeight = static_cast<int>(*h);
    }
    // The frame to keep is worked out beforehand: in windowOptions --frames 300 gives frame 299,
    // and --seconds 2 at 60 frames a second gives frame 119.
    if (!o.screenshot.empty() && !o.frames && !o.seconds)
        return usageError("--screenshot: needs --frames N or --seconds S to know which frame to keep");
    auto fill = AdService::parseFill(ads);
    if (!fill)
        return usageError("--ads: expected none, all or a list of placements 0 to 4 like 2,3, found " +
                          quotedText(ads));
    o.rewardedFill = *fill;
    // Order is kept, and runGame writes the presets in that order, so for a key set twice the
    // later value is written last. One bad entry refuses the whole command line before anything is
    // written.
    for (const auto& p : presets) {
        auto parsed = parsePreset(p);
        if (!parsed)
            return usageError("--set: expected KEY=INT, found " + quotedText(p) +
                              " (a printable KEY, a whole number INT in int range)");
        o.presets.push_back(*parsed);
    }
    // Comes last because it is handed the finished options, with the default paths and the given
    // ones in place.
    if (const auto refused = refusedOutput(o)) return usageError(*refused);
    return {o, 0, ""};
}

} // namespace paddock
