// The mission test scene.
#include "mission/MissionScene.h"

#include "level/GameManager.h"
#include "level/LevelManager.h"
#include "platform/animation/AnimationController.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace paddock::test {
namespace {

Json readFixture() {
    std::ifstream in(fixtures() / "mission" / "managers.json");
    // Checked here so that a missing fixture is reported by its path; parsing an unopened stream
    // would only give a syntax error.
    if (!in) throw std::runtime_error("missing fixtures/mission/managers.json");
    return Json::parse(in);
}

// Returns a reference into the scene's own JSON, so callers edit the component in place. The first
// component of the type wins.
Json& componentOf(Json& object, const std::string& type) {
    for (Json& c : object["components"])
        if (c["type"] == type) return c;
    throw std::runtime_error("no " + type + " in the mission fixture");
}

// Searches root objects only, not children. The reference points into the objects array, which
// add() may reallocate, so use it at once and don't keep it.
Json& objectNamed(Json& scene, const std::string& name) {
    for (Json& o : scene["objects"])
        if (o["name"] == name) return o;
    throw std::runtime_error("no " + name + " in the mission fixture");
}

Json vec(const std::vector<float>& v) {
    return Json(v);
}

} // namespace

// The parentheses matter: with braces the JSON library could wrap the fixture in a one-element
// array.
MissionScene::MissionScene() : scene_(readFixture()) {
    scene_["scene"] = "mission";
}

void MissionScene::objectives(std::initializer_list<std::string> names, float seconds) {
    Json list = Json::array();
    for (const std::string& n : names)
        list.push_back(
            {{"ObjectiveName", n}, {"ObjectiveDescription", "do " + n}, {"ObjectiveTime", seconds}});
    // Assigns the whole list, so the fixture's own objectives and those of an earlier call are
    // replaced, not extended.
    componentOf(objectNamed(scene_, "LevelManager"), "ObjectiveManager")["objectives"] = list;
}

void MissionScene::levelManager(const Json& fields) {
    // A shallow merge: a given field replaces the old value whole, nested objects included, and
    // fields not given keep the fixture's value.
    componentOf(objectNamed(scene_, "LevelManager"), "LevelManager").update(fields);
}

void MissionScene::add(Json object) {
    scene_["objects"].push_back(std::move(object));
}

Json& MissionScene::templates() {
    if (!scene_.contains("templates")) scene_["templates"] = Json::array();
    return scene_["templates"];
}

const std::filesystem::path& MissionScene::write() {
    dir_.write("mission.json", scene_.dump(2));
    dir_.write("select_map.json", R"({"scene": "select_map", "objects": [{"name": "Map"}]})");
    return dir_.path();
}

// The world is built from the written files, so later edits to the scene have no effect on it. A
// second call destroys the previous harness, and pointers to it, such as MissionPlay::h, then
// dangle.
SceneHarness& MissionScene::load() {
    write();
    harness_ = std::make_unique<SceneHarness>(dir_.path());
    harness_->load("mission");
    return *harness_;
}

Json checkpoint(const std::string& name, std::vector<float> position, const Json& fields, bool active,
                Json children) {
    Json behaviour = {{"type", "CheckPointSystem"}};
    // Passing {} for `fields` gives a null value, which update() would reject with an exception,
    // so it is skipped.
    if (fields.is_object()) behaviour.update(fields);
    return {
        {"name", name},
        {"active", active},
        {"position", vec(position)},
        {"components",
         Json::array({{{"type", "BoxCollider"}, {"size", vec({2, 2, 2})}, {"isTrigger", true}}, behaviour})},
        {"children", std::move(children)}};
}

Json chain(const std::string& name, std::vector<Json> links) {
    Json children = Json::array();
    for (std::size_t i = 0; i < links.size(); ++i) {
        // Overwrites whatever flag the link came with: three links end up on, off, off.
        links[i]["active"] = i == 0;
        children.push_back(std::move(links[i]));
    }
    return {{"name", name}, {"children", std::move(children)}};
}

Json object(const std::string& name, std::vector<float> position, Json components, bool active) {
    return {
        {"name", name}, {"active", active}, {"position", position}, {"components", std::move(components)}};
}

Json ref(const std::string& path) {
    return {{"ref", path}};
}

Json volume(const std::string& name, std::vector<float> position, const Json& behaviour) {
    return {
        {"name", name},
        {"position", vec(position)},
        {"components",
         Json::array({{{"type", "BoxCollider"}, {"size", vec({2, 2, 2})}, {"isTrigger", true}}, behaviour})}};
}

// Sets `h`, which the other methods use without a check, so this comes first. Extend `scene`
// before calling it.
void MissionPlay::load() {
    h = &scene.load();
    step(2);
}

SceneObject* MissionPlay::find(const std::string& path) const {
    return h->engine().world().find(path);
}
// Moves the object without running a frame; the tests step afterwards to let the triggers react.
void MissionPlay::put(const std::string& who, Vec3 where) const {
    h->object(who).setPosition(where);
}
void MissionPlay::step(int frames) const {
    h->frames(frames, kFrame);
}

int MissionPlay::until(const std::function<bool()>& done, int limit) const {
    int n = 0;
    // The condition is tested before each frame, so one that turns true in the 25th frame returns
    // 25. Giving up returns `limit`, the same number as success in the very last frame.
    while (!done() && n < limit) {
        step();
        ++n;
    }
    return n;
}

const std::vector<std::string>& MissionPlay::log() const {
    return h->engine().log().lines();
}
long MissionPlay::count(const std::string& line) const {
    return std::count(log().begin(), log().end(), line);
}
bool MissionPlay::messageShown() const {
    return h->object("/HUD/Message").activeSelf();
}
std::string MissionPlay::message() const {
    return h->component<Text>("/HUD/Message").text;
}
bool MissionPlay::buttonShown() const {
    return h->object("/HUD/Action").activeSelf();
}

// Pause is judged by its object's own active flag and Walk by its canvas being enabled, and both
// must hold.
bool MissionPlay::controlsShown() const {
    return h->object("/HUD/Pause").activeSelf() && h->component<Canvas>("/HUD/Walk").enabled();
}

void MissionPlay::startLevel() const {
    h->component<GameManager>("/Managers").StartOK();
}
LevelManager& MissionPlay::runner() const {
    return h->component<LevelManager>("/LevelManager");
}
AnimationController& MissionPlay::playerAnimator() const {
    return h->component<AnimationController>("/Player");
}

} // namespace paddock::test
