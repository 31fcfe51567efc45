// Scene files, includes and name checks.
#include "platform/data/SceneFiles.h"

#include "platform/Engine.h"
#include "platform/core/BoundedText.h"
#include "platform/core/ShownText.h"
#include "platform/data/JsonPrefab.h"
#include "platform/data/SceneError.h"
#include "platform/navigation/NavVolumes.h"

#include <algorithm>
#include <cctype>

namespace paddock {
namespace fs = std::filesystem;
namespace {

// A walkable or obstacle box where no navigation mesh can be built is a data error of the scene, found
// when it loads rather than as a crash the first time the mesh is built.
void refuseUnbuildableNavigation(const World& world, const std::string& shownFile) {
    // The first box with a problem ends the load by throwing, so one error is reported at a time.
    // `shownFile` is the scene's top file even when the box came from an include; the object path
    // tells which box it is.
    world.forEachObject([&](SceneObject& object) {
        for (const NavVolume* volume : object.getComponents<NavVolume>())
            if (const std::optional<std::string> problem = volume->problem())
                throw SceneError(shownFile + ": " + object.path() + ": " + *problem);
    });
}

} // namespace

// The registry is kept by reference, so it must outlive this object.
SceneFiles::SceneFiles(fs::path folder, const ClassRegistry& classes)
    : folder_(std::move(folder)), classes_(classes) {}

bool SceneFiles::isSceneName(const std::string& name) {
    // With no dot or slash allowed, NAME + ".json" is always one plain file name in the folder.
    // The character is taken as unsigned because isalnum is undefined for negative values.
    return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-';
    });
}

std::vector<std::string> SceneFiles::sceneNames() const {
    std::vector<std::string> names;
    std::error_code ec;
    // With the error code passed, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator(folder_, ec)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        const std::string stem = entry.path().stem().string();
        // Only names that build() would accept are listed: "a.b.json" has the stem "a.b", whose
        // dot rules it out.
        if (isSceneName(stem)) names.push_back(stem);
    }
    // Directory order is unspecified, so sorting keeps the result the same on every machine.
    std::sort(names.begin(), names.end());
    return names;
}

fs::path SceneFiles::insideFolder(const fs::path& relative, const std::string& shownFrom) const {
    // Works on the text alone: "a/../b.json" becomes "b.json" and passes, while "a/../../b.json"
    // becomes "../b.json" and is refused. Returning the folded form also lets buildFile recognise
    // "./b.json" and "b.json" as the same file when it looks for cycles.
    const fs::path normal = relative.lexically_normal();
    const bool escapes =
        relative.empty() || relative.is_absolute() ||
        std::any_of(normal.begin(), normal.end(), [](const fs::path& p) { return p == ".."; });
    if (escapes)
        throw SceneError(shownFrom + ": the include " + quotedText(relative.string()) +
                         " is not a path inside the scenes folder");
    return normal;
}

void SceneFiles::build(const std::string& name, World& world) {
    buildScene(name, nullptr, world);
}

void SceneFiles::buildFromText(const std::string& name, const std::string& text, World& world) {
    buildScene(name, &text, world);
}

// The reference points into the current symbol table, which the next build replaces, so do not
// hold it across builds.
const std::map<std::string, std::shared_ptr<const JsonPrefab>, std::less<>>& SceneFiles::templates() const {
    static const std::map<std::string, std::shared_ptr<const JsonPrefab>, std::less<>> none;
    return current_ ? current_->templates : none;
}

// Both public builds end here; a null `text` means the top file is read from disk. Objects go
// straight into `world` and are not taken out again on an error, so a throw leaves it filled as
// far as the build got.
void SceneFiles::buildScene(const std::string& name, const std::string* text, World& world) {
    if (!isSceneName(name))
        throw SceneError("scene " + quotedText(name) + ": a scene name is letters, digits, '_' and '-' only");
    // A new table for each build keeps the ids of the previous scene from mixing with this one's.
    current_ = std::make_shared<SceneSymbols>();
    SceneBuilder builder(&world, classes_, current_, SceneBuilder::Mode::Build);
    builder.limitObjects(kMaxSceneObjects);
    Expansion expansion;
    std::error_code ec;
    expansion.realFolder = fs::canonical(folder_, ec);
    const fs::path top = name + ".json";
    if (text) {
        // Text handed in counts towards the byte total that the includes are measured against.
        expansion.bytes = text->size();
        const Json data = parseJsonText(*text, (folder_ / top).string());
        buildFile(top, &data, builder, true, name, expansion);
    } else {
        buildFile(top, nullptr, builder, true, name, expansion);
    }
    // Must wait until every file has been built: a reference may name an object in a file that is
    // read later.
    builder.resolve();
    refuseUnbuildableNavigation(world, (folder_ / top).string());
    // Spares a scene without templates the cost of a second engine.
    if (current_->templates.empty()) return;
    // Each template is built once, in an engine of its own, so that its data and references are checked
    // as a spawn would build them without anything reaching the scene.
    Engine scratch;
    for (const auto& [id, prefab] : current_->templates)
        prefab->check(scratch.world(), world);
}

std::string SceneFiles::Expansion::chainText() const {
    std::string out;
    for (const fs::path& file : chain)
        out += (out.empty() ? "" : " > ") + file.string();
    return shownText(out, 400);
}

Json SceneFiles::readIncluded(const fs::path& relative, const std::string& shown,
                              Expansion& expansion) const {
    // Counts reads, not distinct files, so a file included from two places counts twice.
    if (++expansion.files > kMaxIncludedFiles)
        throw SceneError(shown + ": the scene includes more than " + std::to_string(kMaxIncludedFiles) +
                         " files in all (read through " + expansion.chainText() + ")");
    // A symbolic link inside the folder may point out of it; only files really inside are read.
    fs::path file = folder_ / relative;
    std::error_code ec;
    if (!expansion.realFolder.empty()) {
        const fs::path real = fs::weakly_canonical(file, ec);
        if (!ec) {
            // Compares whole path components, not characters: for the folder /data/scenes, the
            // file /data/scenes2/a.json differs at the second name and is refused, though its text
            // starts the same. The file is inside only if every component of the folder was
            // matched.
            const auto [inFolder, inFile] = std::mismatch(
                expansion.realFolder.begin(), expansion.realFolder.end(), real.begin(), real.end());
            if (inFolder != expansion.realFolder.end())
                throw SceneError(shown + ": the file leads out of the scenes folder (to " + real.string() +
                                 ")");
            file = real;
        }
    }
    TextFile read = readBoundedFile(file);
    if (read.error) throw SceneError(shown + ": cannot read the file (" + *read.error + ")");
    // The size has to be taken here, before the text is moved into the parser.
    expansion.bytes += read.text.size();
    if (expansion.bytes > kMaxSceneBytes)
        throw SceneError(shown + ": the scene's files come to more than " + byteSize(kMaxSceneBytes) +
                         " in all (read through " + expansion.chainText() + ")");
    return parseJsonText(std::move(read.text), shown);
}

void SceneFiles::buildFile(const fs::path& relative, const Json* given, SceneBuilder& builder, bool top,
                           const std::string& sceneName, Expansion& expansion) {
    const std::string shown = (folder_ / relative).string();
    // The chain holds only files still being read, so this catches cycles but not repeats: if A
    // includes B and C, and both include D, D is built twice.
    if (std::find(expansion.chain.begin(), expansion.chain.end(), relative) != expansion.chain.end())
        throw SceneError(shown + ": includes itself (through its includes)");
    // Tested before the file is added, so a chain of 32 files is allowed and the 33rd is refused.
    if (expansion.chain.size() >= kMaxIncludeDepth)
        throw SceneError(shown + ": includes are nested deeper than " + std::to_string(kMaxIncludeDepth) +
                         " files (read through " + expansion.chainText() + ")");
    expansion.chain.push_back(relative);
    builder.setIncludeChain(expansion.chainText());
    const Json read = given ? Json() : readIncluded(relative, shown, expansion);
    // Refers to either the caller's value or the local `read`, which avoids copying a large
    // document.
    const Json& data = given ? *given : read;
    DataLocation where{shown, "", "", "", ""};
    if (!data.is_object())
        throw SceneError(shown + ": expected a scene object {\"objects\": [...]}, found " +
                         describeJson(data));
    // All keys are checked before anything is built, so a misspelt key is an error rather than
    // silently ignored data. "scene" in an included file is refused here too.
    for (const auto& item : data.items()) {
        const std::string& key = item.key();
        if (key == "scene" && top) continue;
        if (key != "include" && key != "objects" && key != "templates")
            throw SceneError(shown + ": unknown key " + quotedText(key) + " (" +
                             (top ? "a scene" : "an included") + " file takes " + (top ? "scene, " : "") +
                             "include, objects and templates)");
    }
    if (top) {
        if (!data.contains("scene") || !data["scene"].is_string() ||
            data["scene"].get<std::string>() != sceneName)
            throw SceneError(shown + ": expected \"scene\": " + quotedText(sceneName) + ", found " +
                             (data.contains("scene") ? describeJson(data["scene"]) : std::string("none")));
    }
    if (data.contains("objects")) {
        where.pointer = "/objects";
        builder.buildObjects(data["objects"], where, nullptr);
    }
    if (data.contains("templates")) {
        where.pointer = "/templates";
        builder.addTemplates(data["templates"], where);
    }
    // Includes come last and go depth first, so a file's own objects are built before those of the
    // files it includes.
    if (data.contains("include")) {
        const Json& includes = data["include"];
        if (!includes.is_array())
            throw SceneError(shown + " (at /include): expected an array of file names, found " +
                             describeJson(includes));
        for (std::size_t i = 0; i < includes.size(); ++i) {
            if (!includes[i].is_string())
                throw SceneError(shown + " (at /include/" + std::to_string(i) +
                                 "): expected a file name, found " + describeJson(includes[i]));
            const fs::path file = insideFolder(includes[i].get<std::string>(), shown);
            buildFile(file, nullptr, builder, false, sceneName, expansion);
        }
    }
    // Without this, a later sibling including the same file would be taken for a cycle. A throw
    // skips it harmlessly, as the expansion belongs to the one buildScene call.
    expansion.chain.pop_back();
    builder.setIncludeChain(expansion.chainText());
}

} // namespace paddock
