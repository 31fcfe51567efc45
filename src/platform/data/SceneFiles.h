// The scene files of a scenes folder: NAME.json for each scene name, with level content in included files.
// Scene names and include paths are names inside the folder; anything that would leave it is refused.
#pragma once

#include "platform/data/SceneBuilder.h"
#include "platform/services/Scenes.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace paddock {

class ClassRegistry;

class SceneFiles : public SceneSource {
public:
    // Bounds on one scene with everything it includes, so that no scene data loads without end.
    static constexpr std::size_t kMaxSceneObjects = 100000;
    static constexpr std::size_t kMaxIncludedFiles = 10000;
    static constexpr std::size_t kMaxIncludeDepth = 32;
    static constexpr std::size_t kMaxSceneBytes = 64u << 20;

    SceneFiles(std::filesystem::path folder, const ClassRegistry& classes);

    // Throws SceneError naming the file, object, component and field at fault.
    void build(const std::string& name, World& world) override;
    // Builds a scene whose top file has already been read (as the folder's NAME.json would be); its
    // includes are still read from the folder.
    void buildFromText(const std::string& name, const std::string& text, World& world);
    // The templates of the scene built last, by id (none before the first build).
    const std::map<std::string, std::shared_ptr<const JsonPrefab>, std::less<>>& templates() const;
    // Scene names that have a file in the folder, sorted.
    std::vector<std::string> sceneNames() const;
    const std::filesystem::path& folder() const { return folder_; }

    static bool isSceneName(const std::string& name);

private:
    // What one scene has read so far: the files being read (top first), and totals.
    struct Expansion {
        std::filesystem::path realFolder; // the folder with links resolved
        std::vector<std::filesystem::path> chain;
        std::size_t files = 0;
        std::size_t bytes = 0;
        std::string chainText() const;
    };

    void buildScene(const std::string& name, const std::string* text, World& world);
    // `data` is the file's contents when already read, or nullptr.
    void buildFile(const std::filesystem::path& relative, const Json* data, SceneBuilder& builder, bool top,
                   const std::string& sceneName, Expansion& expansion);
    Json readIncluded(const std::filesystem::path& relative, const std::string& shown,
                      Expansion& expansion) const;
    std::filesystem::path insideFolder(const std::filesystem::path& relative,
                                       const std::string& shownFrom) const;

    std::filesystem::path folder_;
    const ClassRegistry& classes_;
    std::shared_ptr<SceneSymbols> current_; // ids of the loaded scene, for its templates
};

} // namespace paddock
