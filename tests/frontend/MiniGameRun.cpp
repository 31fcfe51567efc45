// Whole-scene runs of the mini-game levels.
#include "frontend/MiniGameRun.h"

#include "level/LevelSceneCopy.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace paddock::test {
namespace {

// A run writes the input script to a temporary file, passes it with the level key, frame rate and
// stop condition to the program, and keeps the result. The two public runners differ only in
// stopping after seconds or after frames. The accessors then read that result, and most throw on
// missing data, so a misspelt path does not pass for a false or a zero.
MiniGameRun run(int key, int fps, const std::string& script, std::vector<std::string> stop,
                const std::filesystem::path& scenes) {
    TempDir dir;
    const auto input = dir.write("input.txt", script);
    std::vector<std::string> args = {"--scene",           "main_scene",  "--fps",
                                     std::to_string(fps), "--set",       "key=" + std::to_string(key),
                                     "--input",           input.string()};
    args.insert(args.end(), stop.begin(), stop.end());
    // An empty path stands for the practice scenes.
    args.insert(args.end(), {"--scenes", (scenes.empty() ? practiceScenes() : scenes).string()});
    return MiniGameRun{runPaddock(args)};
}

} // namespace

bool MiniGameRun::active(const std::string& path) const {
    const Json* o = result.object(path);
    if (!o) throw std::runtime_error("no object " + path + " in the dump");
    return (*o)["activeInHierarchy"].get<bool>();
}

Json MiniGameRun::field(const std::string& path, const std::string& type, const std::string& name) const {
    const Json* c = result.component(path, type);
    if (!c) throw std::runtime_error("no " + type + " on " + path + " in the dump");
    // Checked first because reading a missing key of a const Json object is undefined.
    if (!c->contains(name)) throw std::runtime_error("no field " + name + " in " + type + " on " + path);
    return (*c)[name];
}

int MiniGameRun::count(const std::string& list, const std::string& item) const {
    if (!result.dump.is_object()) throw std::runtime_error("no dump; errors: " + result.errors);
    const Json& items = result.dump[list];
    // Entries are compared whole, so "show interstitial 3" does not match a longer entry that
    // contains it.
    return static_cast<int>(std::count(items.begin(), items.end(), Json(item)));
}

int MiniGameRun::successes() const {
    return count("ads", "show interstitial 3");
}

int MiniGameRun::failures() const {
    return count("ads", "show interstitial 4");
}

int MiniGameRun::store(const std::string& key) const {
    const Json& s = result.dump["store"];
    // An absent key gives -1, which tells it from a stored 0.
    return s.contains(key) ? s[key].get<int>() : -1;
}

MiniGameRun runMiniGame(int key, int fps, const std::string& script, double seconds,
                        const std::filesystem::path& scenes) {
    std::ostringstream s;
    // Streaming gives 2.5 as "2.5", with no trailing zeros.
    s << seconds;
    return run(key, fps, script, {"--seconds", s.str()}, scenes);
}

MiniGameRun runMiniGameFrames(int key, int fps, const std::string& script, int frames,
                              const std::filesystem::path& scenes) {
    return run(key, fps, script, {"--frames", std::to_string(frames)}, scenes);
}

// The pair {1.5, "/A"} becomes the line "1.5 click /A"; lines keep the order given and are not
// sorted by time.
std::string clicks(const std::vector<std::pair<double, std::string>>& at) {
    std::ostringstream s;
    for (const auto& [time, path] : at)
        s << time << " click " << path << "\n";
    return s.str();
}

} // namespace paddock::test
