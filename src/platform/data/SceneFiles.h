// The scene files of a scenes folder: NAME.json for each scene name, with level content in included files.
// Scene names and include paths are names inside the folder; anything that would leave it is refused.
#pragma once

#include "platform/data/SceneBuilder.h"
#include "platform/services/Scenes.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace paddock {

class ClassRegistry;

class SceneFiles : public SceneSource {
public:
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
    void buildScene(const std::string& name, const std::string* text, World& world);
    // `data` is the file's contents when already read, or nullptr.
    void buildFile(const std::filesystem::path& relative, const Json* data, SceneBuilder& builder, bool top,
                   const std::string& sceneName, std::set<std::filesystem::path>& including);
    std::filesystem::path insideFolder(const std::filesystem::path& relative,
                                       const std::string& shownFrom) const;

    std::filesystem::path folder_;
    const ClassRegistry& classes_;
    std::shared_ptr<SceneSymbols> current_; // ids of the loaded scene, for its templates
};

} // namespace paddock
