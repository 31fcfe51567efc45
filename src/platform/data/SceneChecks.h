// Checks of loaded scene data against the game's contracts (chain layouts, tags, animation names), run by
// `paddock check-scenes`. Game folders add theirs when they register their classes.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace paddock {

class World;

// Appends one line per problem, naming the object's path.
using SceneCheck = std::function<void(const World& world, std::vector<std::string>& problems)>;
// Another scene of the same folder by name, or nullptr when it is missing or broken.
using SceneLookup = std::function<const World*(const std::string& name)>;
// A check of one scene's data against another's (a screen that mirrors the level scene).
using CrossSceneCheck =
    std::function<void(const World& world, const SceneLookup& scenes, std::vector<std::string>& problems)>;

class SceneChecks {
public:
    static void add(SceneCheck check) { all().push_back(std::move(check)); }
    static void addAcrossScenes(CrossSceneCheck check) { across().push_back(std::move(check)); }
    static std::vector<std::string> run(const World& world, const SceneLookup& scenes = {}) {
        std::vector<std::string> problems;
        for (const auto& check : all())
            check(world, problems);
        if (scenes)
            for (const auto& check : across())
                check(world, scenes, problems);
        return problems;
    }

private:
    static std::vector<CrossSceneCheck>& across() {
        static std::vector<CrossSceneCheck> checks;
        return checks;
    }
    static std::vector<SceneCheck>& all() {
        static std::vector<SceneCheck> checks;
        return checks;
    }
};

} // namespace paddock
