// Copying and patching the shipped level scene.
#include "level/LevelSceneCopy.h"

#include <fstream>
#include <functional>
#include <stdexcept>

namespace paddock::test {
namespace {

// Gives each test a scene folder of its own whose JSON it can patch before the level starts. The
// lookups parse a file on first use and return references into the cached data; start() writes the
// cached files back over the copy, fills the store and loads the scene. Patches therefore have to
// be made before start(). Two shared folders, built once per process, lay fixture files over the
// shipped scenes and serve as sources.
Json* findObject(Json& objects, const std::string& name) {
    for (Json& o : objects) {
        if (o.value("name", "") == name) return &o;
        if (o.contains("children"))
            if (Json* found = findObject(o["children"], name)) return found;
    }
    return nullptr;
}

void copyTree(const std::filesystem::path& from, const std::filesystem::path& to) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(from)) {
        if (!entry.is_regular_file()) continue;
        const auto relative = std::filesystem::relative(entry.path(), from);
        std::filesystem::create_directories(to / relative.parent_path());
        // Overwriting lets a second tree be laid over the first; without it copy_file would fail
        // on a file that is already there.
        std::filesystem::copy_file(entry.path(), to / relative,
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

} // namespace

const std::filesystem::path& levelCoreScenes() {
    static const TempDir dir;
    static const bool built = [] {
        copyTree(shippedScenes(), dir.path());
        // The fixture goes second so that its files replace the shipped ones of the same name.
        copyTree(fixtures() / "levelcore", dir.path());
        return true;
    }();
    (void)built;
    return dir.path();
}

const std::filesystem::path& practiceScenes() {
    static const TempDir dir;
    static const bool built = [] {
        copyTree(shippedScenes(), dir.path());
        copyTree(fixtures() / "practice", dir.path());
        const auto mainFile = dir.path() / "main_scene.json";
        std::ifstream in(mainFile);
        Json scene = Json::parse(in);
        // The same file is written again below, so it is closed for reading first.
        in.close();
        for (int key = kFirstPracticeKey; key < kFirstPracticeKey + kPracticeLevels; ++key) {
            scene["include"].push_back(levelFile(key));
            // The new references go into the object's first component, which must be the one
            // holding lvls. They are appended in key order, so list positions follow the keys.
            Json* levels = findObject(scene["objects"], "Levels");
            (*levels)["components"][0]["lvls"].push_back({{"ref", "/Level" + std::to_string(key)}});
        }
        std::ofstream(mainFile) << scene.dump(2);
        return true;
    }();
    (void)built;
    return dir.path();
}

// Levels below 10 get a leading zero: 2 gives level02.json and 12 gives level12.json.
std::string levelFile(int level) {
    return "main_scene/level" + std::string(level < 10 ? "0" : "") + std::to_string(level) + ".json";
}

LevelSceneCopy::LevelSceneCopy(const std::filesystem::path& from) {
    copyTree(from, dir_.path());
}

std::filesystem::path LevelSceneCopy::write() {
    // Only files opened through file() are here; the rest of the folder stays as it was copied.
    for (const auto& [relative, data] : files_)
        dir_.write(relative, data.dump(2));
    return dir_.path();
}

Json& LevelSceneCopy::file(const std::string& relative) {
    auto it = files_.find(relative);
    // Later calls get the same cached data, so several patches to one file add up.
    if (it != files_.end()) return it->second;
    std::ifstream in(dir_.path() / relative);
    if (!in) throw std::runtime_error("no scene file " + relative);
    return files_[relative] = Json::parse(in);
}

// The search goes depth first, so among objects with the same name the one that comes first in the
// file is returned.
Json& LevelSceneCopy::object(const std::string& relative, const std::string& objectName) {
    Json* found = findObject(file(relative)["objects"], objectName);
    if (!found) throw std::runtime_error("no object " + objectName + " in " + relative);
    return *found;
}

Json& LevelSceneCopy::component(const std::string& relative, const std::string& objectName,
                                const std::string& type) {
    for (Json& c : object(relative, objectName)["components"])
        if (c["type"] == type) return c;
    throw std::runtime_error("no " + type + " on " + objectName + " in " + relative);
}

Json& LevelSceneCopy::levelManager(int level) {
    return component(levelFile(level), "LevelManager", "LevelManager");
}

Json& LevelSceneCopy::objectiveManager(int level) {
    // The objective list sits on the same object as the level manager, hence the object name
    // LevelManager with another type.
    return component(levelFile(level), "LevelManager", "ObjectiveManager");
}

std::unique_ptr<SceneHarness> LevelSceneCopy::start(int level, EngineOptions options,
                                                    std::vector<std::pair<std::string, int>> store) {
    auto harness = std::make_unique<SceneHarness>(write(), options);
    harness->engine().store().setInt("key", level);
    // These pairs are set after the level, so a pair named "key" would replace it. All of them
    // must be in the store before the load, so that the scene finds them when it starts.
    for (const auto& [key, value] : store)
        harness->engine().store().setInt(key, value);
    harness->load("main_scene");
    return harness;
}

} // namespace paddock::test
