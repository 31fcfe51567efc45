// Whole-scene runs for the props.
#include "props/PropsRun.h"

#include <algorithm>
#include <cmath>

namespace paddock::test {
namespace {

// `j` must hold at least three numbers, as the indexing does not check its range.
Vec3 vec3(const Json& j) {
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
}

} // namespace

PropsRun::PropsRun(int level, const std::string& script, double seconds) {
    TempDir dir;
    // `dir` stays in scope until the run returns, so the script file exists throughout.
    const auto input = dir.write("input.txt", script);
    result_ = runPaddock({"--scene", "main_scene", "--fps", std::to_string(runRate(60)), "--set",
                          "key=" + std::to_string(level), "--input", input.string(), "--seconds",
                          secondsText(seconds)});
}

// Also false when the path is missing from the dump; `exists` tells the two apart.
bool PropsRun::active(const std::string& path) const {
    const Json* o = result_.object(path);
    return o && (*o)["activeInHierarchy"].get<bool>();
}

Vec3 PropsRun::position(const std::string& path) const {
    const Json* o = result_.object(path);
    // NaN equals nothing, so a missing object fails a comparison where a zero vector might pass.
    return o ? vec3((*o)["position"]) : Vec3(NAN);
}

Quat PropsRun::rotation(const std::string& path) const {
    const Json* o = result_.object(path);
    return o ? quatFromEuler(vec3((*o)["rotation"])) : Quat(NAN, NAN, NAN, NAN);
}

Json PropsRun::field(const std::string& path, const std::string& type, const std::string& name) const {
    const Json* c = result_.component(path, type);
    // A missing component or field gives a null Json, which `intSettings` turns into an empty
    // list.
    return c && c->contains(name) ? (*c)[name] : Json();
}

std::vector<int> PropsRun::intSettings(const std::string& path, const std::string& parameter) const {
    std::vector<int> values;
    const Json calls = field(path, "AnimationController", "calls");
    if (!calls.is_array()) return values;
    // The trailing space ends the name, so `door` does not match a parameter called `door2`.
    const std::string prefix = "int " + parameter + " ";
    for (const Json& call : calls) {
        const std::string text = call.get<std::string>();
        if (text.rfind(prefix, 0) != 0) continue;
        const int value = std::stoi(text.substr(prefix.size()));
        // Only neighbouring repeats merge: 1, 1, 0, 1 becomes 1, 0, 1.
        if (values.empty() || values.back() != value) values.push_back(value);
    }
    return values;
}

long PropsRun::count(const std::string& line) const {
    // A failed run gives -1, so a test expecting 0 lines cannot pass on it.
    if (!ok()) return -1;
    const Json& log = result_.dump["log"];
    return std::count(log.begin(), log.end(), Json(line));
}

} // namespace paddock::test
