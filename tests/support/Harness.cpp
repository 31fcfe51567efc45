// Test support implementation.
#include "support/Harness.h"

#include "game/registerGame.h"
#include "platform/behaviour/ClassRegistry.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <stdexcept>

// Runs the game executable as a child process, or an engine inside the test process, and hands
// back what came out. On the process side, runPaddock fills in defaults through runPaddockWith,
// which goes through runExecutable to runProgram, where the child is spawned and waited for; the
// dump file is then parsed into the RunResult. Each run's files live in a TempDir local to the
// call, so everything has to be read into the result before the function returns. SceneHarness
// needs no child: it gives its own engine a scene source and steps it frame by frame.
extern char** environ;

namespace paddock::test {
namespace {

std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Matches whole arguments only, so "--dump=x" does not count as "--dump".
bool hasOption(const std::vector<std::string>& args, const std::string& option) {
    for (const auto& a : args)
        if (a == option) return true;
    return false;
}

// The first occurrence wins. The loop stops one short of the end, so an option that comes last,
// with no value after it, gives an empty string.
std::string optionValue(const std::vector<std::string>& args, const std::string& option) {
    for (std::size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == option) return args[i + 1];
    return {};
}

} // namespace

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("paddock-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    // Process ids get reused, so a folder left by an earlier process could have this name;
    // clearing it makes the folder start empty.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::filesystem::path TempDir::write(const std::string& relative, const std::string& text) const {
    const auto file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

// The pointer refers into this result's dump, so it is valid only while the RunResult lives and
// its dump is unchanged.
const Json* RunResult::object(const std::string& path) const {
    if (!dump.is_object() || !dump.contains("objects")) return nullptr;
    for (const auto& o : dump["objects"])
        if (o["path"] == path) return &o;
    return nullptr;
}

const Json* RunResult::component(const std::string& path, const std::string& type) const {
    const Json* o = object(path);
    if (!o) return nullptr;
    for (const auto& c : (*o)["components"])
        if (c["type"] == type) return &c;
    return nullptr;
}

RunResult runExecutable(std::vector<std::string> args) {
    args.insert(args.begin(), PADDOCK_EXE);
    return runProgram(std::move(args));
}

// Output goes to files rather than pipes, so the child can write any amount while the parent just
// waits for it to end.
RunResult runProgram(std::vector<std::string> args) {
    TempDir dir;
    const auto outFile = dir.path() / "out.txt", errFile = dir.path() / "err.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv;
    // These pointers refer into the strings of args, which must stay untouched until the spawn;
    // the list must end with a null.
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw std::runtime_error("cannot start " + args[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    RunResult result;
    // A child ended by a signal reports 128 plus its number, so signal 9 gives 137, as in a shell.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.out = readAll(outFile);
    result.errors = readAll(errFile);
    return result;
}

RunResult runPaddockWith(std::vector<std::string> full, const std::vector<std::string>& args) {
    TempDir dir;
    full.insert(full.end(), args.begin(), args.end());
    const auto dumpFile = dir.path() / "dump.json";
    // Only args is searched for the caller's own options, not what full held before.
    if (!hasOption(args, "--dump")) full.insert(full.end(), {"--dump", dumpFile.string()});
    if (!hasOption(args, "--save")) full.insert(full.end(), {"--save", (dir.path() / "save.json").string()});
    // An empty settings file: the defaults, without the log line a missing file gets.
    if (!hasOption(args, "--settings"))
        full.insert(full.end(), {"--settings", dir.write("settings.conf", "").string()});
    if (!hasOption(args, "--scenes")) full.insert(full.end(), {"--scenes", shippedScenes().string()});
    RunResult result = runExecutable(full);
    const std::string dumpText =
        readAll(hasOption(args, "--dump") ? std::filesystem::path(optionValue(args, "--dump")) : dumpFile);
    if (!dumpText.empty()) result.dump = Json::parse(dumpText);
    return result;
}

RunResult runPaddock(const std::vector<std::string>& args) {
    return runPaddockWith({"--headless"}, args);
}

RunResult runCheckScenes(const std::filesystem::path& scenes) {
    return runExecutable({"check-scenes", "--scenes", scenes.string()});
}

std::filesystem::path shippedScenes() {
    return PADDOCK_SCENES_DIR;
}
std::filesystem::path fixtures() {
    return PADDOCK_FIXTURES_DIR;
}

SceneHarness::SceneHarness(const std::filesystem::path& scenes, EngineOptions options)
    : engine_(std::make_unique<Engine>(options)), files_(scenes, gameClasses()) {
    engine_->scenes().setSource(&files_);
}

void SceneHarness::load(const std::string& scene) {
    engine_->scenes().load(scene);
    engine_->scenes().applyPending(engine_->world());
}

void SceneHarness::frames(int count, float dt) {
    for (int i = 0; i < count; ++i)
        engine_->frame(dt);
}

void SceneHarness::seconds(float s, float dt) {
    // Rounds to the nearest frame, so a quotient just under 120 still gives 120; 0.02 s at 1/60 is
    // 1.2 frames and runs 1.
    frames(static_cast<int>(s / dt + 0.5f), dt);
}

SceneObject& SceneHarness::object(const std::string& path) {
    SceneObject* o = engine_->world().find(path);
    if (!o) throw std::runtime_error("no object at " + path);
    return *o;
}

} // namespace paddock::test
