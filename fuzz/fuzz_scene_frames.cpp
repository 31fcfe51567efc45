// libFuzzer target for scene text with includes, then a few frames run. An input is the top scene file,
// optionally followed by included files, each after a line "--- NAME" (NAME a plain file name under inc/);
// the shipped scenes folder is there too, so shipped scenes replay whole. The scene is built, each of its
// templates spawned once, and four frames are run. Scene data errors are the expected outcome for most
// inputs, with one line; a crash, a hang or a sanitizer report is a bug.
#include "FuzzFolder.h"
#include "game/registerGame.h"
#include "platform/Engine.h"
#include "platform/behaviour/ClassRegistry.h"
#include "platform/data/JsonPrefab.h"
#include "platform/data/SceneError.h"
#include "platform/data/SceneFiles.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const paddock::fuzz::FuzzFolder& scenes() {
    static const paddock::fuzz::FuzzFolder folder("frames");
    static const bool copied = [] {
        fs::copy(PADDOCK_SCENES_DIR, folder.path(), fs::copy_options::recursive);
        return true;
    }();
    (void)copied;
    return folder;
}

// The top text, and the included files keyed by name.
std::string splitInput(std::string_view input, std::vector<std::pair<std::string, std::string>>& files) {
    std::string top;
    std::string* into = &top;
    std::size_t at = 0;
    while (at <= input.size()) {
        const std::size_t end = std::min(input.find('\n', at), input.size());
        const std::string_view line = input.substr(at, end - at);
        const bool header = line.starts_with("--- ") && line.size() > 4 && line.size() < 40 &&
                            paddock::SceneFiles::isSceneName(std::string(line.substr(4)));
        if (header && files.size() < 16) {
            files.emplace_back(std::string(line.substr(4)), "");
            into = &files.back().second;
        } else {
            into->append(line);
            if (end < input.size()) into->push_back('\n');
        }
        at = end + 1;
    }
    return top;
}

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
    const auto& folder = scenes();
    std::error_code ec;
    fs::remove_all(folder.path() / "inc", ec);
    std::vector<std::pair<std::string, std::string>> files;
    const std::string top = splitInput(std::string_view(reinterpret_cast<const char*>(data), size), files);
    for (const auto& [name, text] : files)
        folder.write("inc/" + name + ".json", text);

    paddock::Engine engine;
    paddock::SceneFiles source(folder.path(), paddock::gameClasses());
    try {
        source.buildFromText(sceneNameOf(top), top, engine.world());
        for (const auto& [id, prefab] : source.templates())
            engine.world().spawn(paddock::Prefab{prefab}, paddock::Vec3(1, 2, 3), paddock::Quat(1, 0, 0, 0));
        for (int frame = 0; frame < 4; ++frame)
            engine.frame(1.0f / 30.0f);
    } catch (const paddock::SceneError& e) {
        paddock::fuzz::requireOneLine(e.what());
    }
    return 0;
}
