// Whole-scene runs of the level scene.
#include "level/LevelRun.h"

#include "level/LevelSceneCopy.h"
#include "support/FrameRates.h"

#include <algorithm>
#include <stdexcept>

namespace paddock::test {

// Runs the paddock executable on the level scene and answers questions about the state it dumped
// at the end. The run functions differ in scenes and timing but all end in run(), which writes the
// script to a file, starts the program and throws if it fails. The lookups then read the stored
// result; an object, component or field that is absent throws with its path, while an absent store
// key gives -1.
bool LevelRun::active(const std::string& path) const {
    const Json* o = result.object(path);
    if (!o) throw std::runtime_error("no object " + path + " in the dump");
    return (*o)["activeInHierarchy"].get<bool>();
}

bool LevelRun::enabled(const std::string& path, const std::string& type) const {
    return field(path, type, "enabled").get<bool>();
}

Json LevelRun::field(const std::string& path, const std::string& type, const std::string& name) const {
    const Json* c = result.component(path, type);
    if (!c) throw std::runtime_error("no " + type + " on " + path + " in the dump");
    // The check has to come before the lookup, since operator[] on a const Json needs the key to
    // exist.
    if (!c->contains(name)) throw std::runtime_error("no field " + name + " in " + type + " on " + path);
    return (*c)[name];
}

// The path is built with a fixed 0, so the level must be a single digit: 2 reads
// /Level02/LevelManager.
Json LevelRun::level(const std::string& name, int level) const {
    return field("/Level0" + std::to_string(level) + "/LevelManager", "LevelManager", name);
}

std::vector<std::string> LevelRun::list(const std::string& key) const {
    // Without a dump the program's own error text goes into the exception, so the test shows why
    // the run gave nothing.
    if (!result.dump.is_object()) throw std::runtime_error("no dump; errors: " + result.errors);
    return result.dump[key].get<std::vector<std::string>>();
}

std::vector<std::string> LevelRun::adsShown() const {
    std::vector<std::string> shown;
    for (const std::string& request : list("ads"))
        if (request.rfind("show ", 0) == 0) shown.push_back(request);
    return shown;
}

int LevelRun::store(const std::string& key) const {
    const Json& s = result.dump["store"];
    return s.contains(key) ? s[key].get<int>() : -1;
}

int LevelRun::count(const std::string& key, const std::string& item) const {
    const auto items = list(key);
    return static_cast<int>(std::count(items.begin(), items.end(), item));
}

namespace {

LevelRun run(const std::filesystem::path& scenes, int key, const std::string& script,
             std::vector<std::string> stop, int fps, const std::vector<std::string>& args) {
    // The directory holds the input script and must live until the program has finished.
    TempDir dir;
    const auto input = dir.write("input.txt", script);
    std::vector<std::string> full = {"--scene",  "main_scene",        "--set",   "key=" + std::to_string(key),
                                     "--fps",    std::to_string(fps), "--input", input.string(),
                                     "--scenes", scenes.string()};
    full.insert(full.end(), stop.begin(), stop.end());
    full.insert(full.end(), args.begin(), args.end());
    LevelRun result{runPaddock(full)};
    if (result.result.exitCode != 0)
        throw std::runtime_error("paddock exited with " + std::to_string(result.result.exitCode) + ": " +
                                 result.result.errors);
    return result;
}

} // namespace

LevelRun runLevel(int key, const std::string& script, int frames, std::vector<std::string> args) {
    return runLevelOn(levelCoreScenes(), key, script, frames, std::move(args));
}

LevelRun runLevelOn(const std::filesystem::path& scenes, int key, const std::string& script, int frames,
                    std::vector<std::string> args) {
    const int fps = runRate(kLevelFps);
    // Script stamps and the stop are converted together, so both keep their time: 430 stays about
    // 7.17 seconds at whatever rate is run.
    return run(scenes, key, scriptAtRate(script, kLevelFps, fps),
               stopAtRate({"--frames", std::to_string(frames)}, kLevelFps, fps), fps, args);
}

LevelRun runLevelCountingFrames(int key, const std::string& script, int frames,
                                std::vector<std::string> args) {
    // Script and stop go in unconverted, so the number of frames is the same at each rate and the
    // time they cover is not.
    return run(levelCoreScenes(), key, script, {"--frames", std::to_string(frames)}, runRate(kLevelFps),
               args);
}

} // namespace paddock::test
