// Finding or starting a display for window tests.
#include "support/WindowRun.h"

#include <fcntl.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Prepares the environment that windowed runs need, once per test process, and starts such runs.
// If DISPLAY is unset or empty, a private Xvfb is started and its number put into DISPLAY, where
// child processes inherit it. The outcome is remembered, so later checks repeat the same answer.
extern char** environ;

namespace paddock::test {
namespace {

constexpr const char* kXvfb = "/usr/bin/Xvfb";

// A virtual display of our own, closed when the test process ends.
class OwnDisplay {
public:
    OwnDisplay() {
        int fds[2];
        if (pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child writes its chosen display number to descriptor 3, matching -displayfd below.
        posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        std::string screen = "1920x1280x24";
        std::vector<std::string> args = {kXvfb, "-displayfd", "3",         "-screen",
                                         "0",   screen,       "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        const int spawned = posix_spawn(&pid_, kXvfb, &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // The parent's write end must go, or the read below would never see end of file if Xvfb
        // exits early.
        close(fds[1]);
        if (spawned != 0) {
            close(fds[0]);
            pid_ = 0;
            return;
        }
        char number[32] = {};
        std::size_t got = 0;
        // Blocks until Xvfb reports its number, which may arrive in pieces; the newline ends it.
        while (got < sizeof number - 1) {
            const ssize_t n = read(fds[0], number + got, sizeof number - 1 - got);
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
            if (number[got - 1] == '\n') break;
        }
        close(fds[0]);
        if (got == 0) return;
        // "99\n" becomes ":99".
        display_ = ":" + std::string(number, number + got - (number[got - 1] == '\n' ? 1 : 0));
    }
    ~OwnDisplay() {
        // A pid of 0 would make kill signal the test's own process group.
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    // A copy would stop the same process twice.
    OwnDisplay(const OwnDisplay&) = delete;
    OwnDisplay& operator=(const OwnDisplay&) = delete;
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = 0;
    std::string display_;
};

// Returns the reason for skipping, or nullopt when ready.
std::optional<std::string> prepare() {
    const char* given = std::getenv("DISPLAY");
    if (!given || !*given) {
        if (!std::filesystem::exists(kXvfb))
            return "no display for the window tests: DISPLAY is not set and Xvfb is not installed "
                   "(scripts/install-deps.sh installs it; scripts/test.sh starts it)";
        // Static, so the display outlives this call and serves every later test.
        static OwnDisplay own;
        if (own.display().empty())
            return std::string("no display for the window tests: ") + kXvfb + " did not start";
        setenv("DISPLAY", own.display().c_str(), 1);
    }
    // The final 0 keeps a value the caller has already set.
    setenv("LP_NUM_THREADS", "2", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // A rate or share click in a window test opens no browser; a test that wants to see it names its own.
    setenv("PADDOCK_URL_OPENER", "true", 0);
    // Two levels above the executable: /b/bin/paddock gives /b/mesa-shader-cache.
    const auto cache = std::filesystem::path(PADDOCK_EXE).parent_path().parent_path() / "mesa-shader-cache";
    std::filesystem::create_directories(cache);
    setenv("MESA_SHADER_CACHE_DIR", cache.c_str(), 0);
    return std::nullopt;
}

} // namespace

std::optional<std::string> windowUnavailable() {
    // A failure is kept too, so Xvfb is not retried for each test.
    static const std::optional<std::string> why = prepare();
    return why;
}

// Does not prepare the display itself; call windowUnavailable first. The empty list leaves out
// --headless.
RunResult runPaddockWindow(const std::vector<std::string>& args) {
    return runPaddockWith({}, args);
}

} // namespace paddock::test
