// Test support: running the real `paddock` executable headless and reading its dump, and driving an
// engine in-process on scene files written by the test.
#pragma once

#include "platform/Engine.h"
#include "platform/data/SceneFiles.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace paddock::test {

using Json = nlohmann::ordered_json;

// A fresh folder under the system's temporary folder, removed when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path write(const std::string& relative, const std::string& text) const;

private:
    std::filesystem::path path_;
};

struct RunResult {
    int exitCode = -1;
    std::string out;
    std::string errors;
    Json dump; // null when the run wrote none
    // The dumped object at `path`, or null.
    const Json* object(const std::string& path) const;
    // The dumped component of `type` on the object at `path`, or null.
    const Json* component(const std::string& path, const std::string& type) const;
};

// Runs `paddock --headless ARGS...` with a dump and a save file in a temporary folder (unless the
// arguments name their own).
RunResult runPaddock(const std::vector<std::string>& args);
// The same, with `first` before the arguments (runPaddock's is {"--headless"}).
RunResult runPaddockWith(std::vector<std::string> first, const std::vector<std::string>& args);
// Runs the executable with exactly `args`: no options added, no dump read.
RunResult runExecutable(std::vector<std::string> args);
// Runs the program at the full path args[0] with the rest, collecting its exit status and what it wrote.
RunResult runProgram(std::vector<std::string> args);
// Runs `paddock check-scenes --scenes DIR` (no dump).
RunResult runCheckScenes(const std::filesystem::path& scenes);

// The shipped scenes folder and the tests' fixtures folder.
std::filesystem::path shippedScenes();
std::filesystem::path fixtures();

// An engine with the game's classes, loading scenes from a folder.
class SceneHarness {
public:
    explicit SceneHarness(const std::filesystem::path& scenes, EngineOptions options = {});
    // Loads a scene at once, as the first scene of a run.
    void load(const std::string& scene);
    void frames(int count, float dt = 1.0f / 60.0f);
    void seconds(float s, float dt = 1.0f / 60.0f);
    SceneObject& object(const std::string& path);
    template <class T>
    T& component(const std::string& path) {
        T* c = object(path).getComponent<T>();
        if (!c) throw std::runtime_error("no " + std::string(T::className) + " on " + path);
        return *c;
    }
    Engine& engine() { return *engine_; }

private:
    std::unique_ptr<Engine> engine_;
    SceneFiles files_;
};

} // namespace paddock::test
