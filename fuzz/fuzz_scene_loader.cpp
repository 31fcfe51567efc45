// libFuzzer target for the scene loader: each input is the text of a scene file, built into a fresh engine
// with the game's classes, and then each of its templates is spawned once. The scenes folder is a copy of
// the shipped one (so shipped scenes replay with their includes) plus a few small files under fuzz/ that
// the seeds include. Scene data errors are the expected outcome for most inputs; a crash or a sanitizer
// report is a bug in the loader.
#include "game/registerGame.h"
#include "platform/Engine.h"
#include "platform/behaviour/ClassRegistry.h"
#include "platform/data/JsonPrefab.h"
#include "platform/data/SceneError.h"
#include "platform/data/SceneFiles.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class FuzzScenes {
public:
    FuzzScenes() : folder_(fs::temp_directory_path() / ("paddock-fuzz-scenes-" + std::to_string(getpid()))) {
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        fs::copy(PADDOCK_SCENES_DIR, folder_, fs::copy_options::recursive);
        write("fuzz/part.json",
              R"({"objects": [{"id": "partA", "name": "PartA", "components": [{"type": "BoxCollider"}]}],
                                   "templates": [{"id": "partT", "name": "PartT",
                                                  "components": [{"type": "ParticleSystem", "duration": 1}]}]})");
        write("fuzz/levels/level01.json", R"({"include": ["fuzz/part.json"],
                                              "objects": [{"name": "Level", "children": [{"id": "lv"}]}]})");
        write("fuzz/loop.json", R"({"include": ["fuzz/levels/loop2.json"]})");
        write("fuzz/levels/loop2.json", R"({"include": ["fuzz/loop.json"]})");
        write("fuzz/broken.json", R"({"objects": [{"name": "B", "components": [{"type": "Nope"}]}]})");
    }
    ~FuzzScenes() {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    const fs::path& folder() const { return folder_; }

private:
    void write(const std::string& relative, const std::string& text) {
        fs::create_directories((folder_ / relative).parent_path());
        std::ofstream(folder_ / relative, std::ios::binary) << text;
    }
    fs::path folder_;
};

// The scene name the text gives itself, so that a shipped scene builds in full; "Fuzz" otherwise.
std::string sceneNameOf(const std::string& text) {
    const auto read = paddock::readJson(text);
    if (const auto* data = std::get_if<paddock::Json>(&read))
        if (data->is_object() && data->contains("scene") && (*data)["scene"].is_string()) {
            const std::string name = (*data)["scene"].get<std::string>();
            if (paddock::SceneFiles::isSceneName(name)) return name;
        }
    return "Fuzz";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FuzzScenes scenes;
    const std::string text(reinterpret_cast<const char*>(data), size);
    paddock::Engine engine;
    paddock::SceneFiles files(scenes.folder(), paddock::gameClasses());
    try {
        files.buildFromText(sceneNameOf(text), text, engine.world());
        for (const auto& [id, prefab] : files.templates())
            engine.world().spawn(paddock::Prefab{prefab}, paddock::Vec3(1, 2, 3), paddock::Quat(1, 0, 0, 0));
    } catch (const paddock::SceneError&) {
        // Bad scene data is reported to the designer; that is the loader working.
    }
    return 0;
}
