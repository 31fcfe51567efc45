// Whole-scene runs of the mission levels.
#include "mission/MissionRun.h"

#include "support/FrameRates.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace paddock::test {

// Runs the whole program once and keeps its result; the other methods just read that result or the
// save file. The temporary directory is a member so that the save file outlives the run.
MissionRun::MissionRun(int level, const std::string& script, std::vector<std::string> stop,
                       std::vector<std::string> extra)
    : dir_(std::make_unique<TempDir>()) {
    // The script and the stop condition are written for kMissionFps. Both are converted to the
    // rate passed as --fps, or input and stop would fall at other moments of the level.
    const int fps = runRate(kMissionFps);
    const auto input = dir_->write("input.txt", scriptAtRate(script, kMissionFps, fps));
    std::vector<std::string> args = {"--scene", "main_scene",
                                     "--fps",   std::to_string(fps),
                                     "--set",   "key=" + std::to_string(level),
                                     "--input", input.string(),
                                     "--save",  (dir_->path() / "save.json").string()};
    stop = stopAtRate(stop, kMissionFps, fps);
    args.insert(args.end(), stop.begin(), stop.end());
    args.insert(args.end(), extra.begin(), extra.end());
    result_ = runPaddock(args);
}

// An object missing from the dump counts as inactive, so false does not prove that it exists.
bool MissionRun::active(const std::string& path) const {
    const Json* o = result_.object(path);
    return o && (*o)["activeInHierarchy"].get<bool>();
}

// Empty when the object is missing, so check the size before indexing.
std::vector<float> MissionRun::position(const std::string& path) const {
    const Json* o = result_.object(path);
    return o ? (*o)["position"].get<std::vector<float>>() : std::vector<float>{};
}

std::vector<float> MissionRun::rotation(const std::string& path) const {
    const Json* o = result_.object(path);
    return o ? (*o)["rotation"].get<std::vector<float>>() : std::vector<float>{};
}

// Gives a null Json when either the component or the field is missing.
Json MissionRun::field(const std::string& path, const std::string& type, const std::string& name) const {
    const Json* c = result_.component(path, type);
    return c && c->contains(name) ? (*c)[name] : Json();
}

// Counts whole lines that match exactly. -1 means the run left no dump, which keeps a failed run
// apart from a line that was not logged.
long MissionRun::count(const std::string& line) const {
    if (!result_.dump.is_object()) return -1;
    return std::count(log().begin(), log().end(), Json(line));
}

std::vector<std::string> MissionRun::sounds() const {
    return result_.dump.is_object() ? result_.dump["sounds"].get<std::vector<std::string>>()
                                    : std::vector<std::string>{};
}

// A key that was not stored reads as 0, just like a stored zero.
int MissionRun::stored(const std::string& key) const {
    const Json& store = result_.dump["store"];
    return store.contains(key) ? store[key].get<int>() : 0;
}

// Includes the first from line and stops before the next to line. For the log a, b, c, d, asking
// from b to d gives b, c. Without a to line it runs to the end of the log; without a from line it
// is empty.
std::vector<std::string> MissionRun::logBetween(const std::string& from, const std::string& to) const {
    std::vector<std::string> out;
    bool inside = false;
    for (const Json& line : log()) {
        const std::string text = line.get<std::string>();
        // The opening line is not tested as the end, so from and to may be the same text.
        if (!inside && text == from)
            inside = true;
        else if (inside && text == to)
            break;
        if (inside) out.push_back(text);
    }
    return out;
}

// Gives a null Json when the save file cannot be opened, for instance because the run wrote none.
Json MissionRun::save() const {
    std::ifstream in(dir_->path() / "save.json");
    return in ? Json::parse(in) : Json();
}

} // namespace paddock::test
