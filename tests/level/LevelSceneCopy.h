// Test support for the level core: a copy of the shipped level scene (main_scene and its level files) in
// a temporary folder, whose component settings a test may change before loading it in-process or running
// it through the headless runner. Each case so runs on the real layout and changes only the values it is
// about. The level core's own tests run on the level-core scenes: the shipped ones with levels 1 and 2 as
// the fixture keeps them (tests/fixtures/levelcore), whose stand-in buttons report objectives directly.
#pragma once

#include "support/Harness.h"

#include <map>
#include <memory>
#include <string>

namespace paddock::test {

// The shipped scenes with the level-core fixture's level files laid over them, built once per test run.
const std::filesystem::path& levelCoreScenes();

// The shipped scenes with a practice level for each mini-game (tests/fixtures/practice) after the twelve:
// keys 13 (shapes quiz), 14 (dance), 15 (foal workout) and 16 (trough), each opening its game from the
// action button at its start, so a game's rules can be tested without playing its host level first.
inline constexpr int kFirstPracticeKey = 13;
inline constexpr int kPracticeLevels = 4;
const std::filesystem::path& practiceScenes();

class LevelSceneCopy {
public:
    explicit LevelSceneCopy(const std::filesystem::path& from = levelCoreScenes());

    // The JSON of the object named `objectName` in `file`; throws when there is none.
    Json& object(const std::string& file, const std::string& objectName);
    // The JSON of the first component of `type` on the object named `objectName` in `file` (a path
    // relative to the scenes folder, e.g. "main_scene/level01.json"); throws when there is none.
    Json& component(const std::string& file, const std::string& objectName, const std::string& type);
    // Shorthands for level N's runner and objective list.
    Json& levelManager(int level);
    Json& objectiveManager(int level);

    // Writes the changed files and returns the folder, for runs of the real executable (--scenes).
    std::filesystem::path write();
    // Writes the files and loads main_scene with "key" = level and the given extra store values; no frame
    // has run yet.
    std::unique_ptr<SceneHarness> start(int level, EngineOptions options = {},
                                        std::vector<std::pair<std::string, int>> store = {});

private:
    Json& file(const std::string& relative);

    TempDir dir_;
    std::map<std::string, Json> files_;
};

std::string levelFile(int level);

} // namespace paddock::test
