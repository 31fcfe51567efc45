// The executable given bad input from outside: damaged saves, save paths that are not regular files, a
// save another instance holds, and command lines and input scripts that are not files or not numbers.
// Each ends with one line on stderr; a damaged save is moved aside and the run starts from defaults.
#include "platform/services/ProgressStore.h"
#include "support/Harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <signal.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>

namespace paddock {
namespace {

using test::TempDir;
using ::testing::HasSubstr;

// Reads the whole file as raw bytes, so comparisons are exact. A file that cannot be opened gives
// an empty string rather than an error, which the callers notice because they expect non-empty
// text.
std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Counts newline characters, not pieces of text: "a\nb" counts as 1 and "a" without a newline as
// 0. A message therefore passes as one line only if it ends its line.
std::size_t lines(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// A scenes folder with an empty Menu, so that runs start at once.
class BadInputRun : public ::testing::Test {
protected:
    // gtest builds a new fixture and calls this before each test, so a test may rewrite Menu.json
    // without affecting the others.
    void SetUp() override { scenes_.write("Menu.json", R"({"scene": "Menu"})"); }
    test::RunResult run(std::vector<std::string> args) {
        // The scenes folder goes after the caller's options, so an option that takes a value must
        // come with it in `args`, or it would swallow "--scenes".
        args.insert(args.end(), {"--scenes", scenes_.path().string()});
        return test::runPaddock(args);
    }
    // The same without the harness's own dump and save, for runs that must write nothing.
    test::RunResult bare(std::vector<std::string> args) {
        // Here the fixed options go in front, leaving the caller's own order untouched at the end
        // of the command line.
        args.insert(args.begin(), {"--headless", "--scenes", scenes_.path().string()});
        return test::runExecutable(args);
    }
    TempDir scenes_;
    TempDir dir_;
};

TEST_F(BadInputRun, ADamagedSaveIsMovedAsideWithOneLineAndTheGameStartsFromDefaults) {
    // Three of these are well-formed JSON that a parser could accept, so each needs a check of its
    // own: 1e400 is valid grammar but above a double's maximum of about 1.8e308; the spaces after
    // a valid 16-byte object are legal and only push the file 16 bytes over the cap; a repeated
    // key would otherwise silently pick one of the two values.
    const std::pair<const char*, std::string> cases[] = {
        {"number too large for a double", R"({"openlevel": 1e400})"},
        {"nested 70000 deep", "{\"openlevel\": " + std::string(70000, '[') + std::string(70000, ']') + "}"},
        {"larger than the cap", "{\"openlevel\": 2}" + std::string(ProgressStore::kMaxSaveBytes, ' ')},
        {"duplicate key", R"({"openlevel": 2, "openlevel": 3})"},
    };
    for (const auto& [what, content] : cases) {
        // Each case overwrites the same save.json, replacing the fresh save that the previous
        // case's runs left there.
        const auto save = dir_.write("save.json", content);
        const test::RunResult first = run({"--save", save.string(), "--frames", "2", "--set", "fresh=1"});
        // The message is cut to 300 characters so that a failure which echoes the 140000 brackets
        // stays readable.
        EXPECT_EQ(first.exitCode, 0) << what << ": " << first.errors.substr(0, 300);
        EXPECT_EQ(lines(first.errors), 1u) << what;
        EXPECT_THAT(first.errors, HasSubstr("is damaged")) << what;
        EXPECT_THAT(first.errors, HasSubstr("moved it to")) << what;
        ASSERT_TRUE(first.dump.is_object()) << what;
        // The comparison is with the whole store, so an "openlevel" salvaged from the damaged file
        // would fail it just as a lost preset would.
        EXPECT_EQ(first.dump["store"], (test::Json{{"fresh", 1}})) << what << ": defaults, and the preset";

        // Runs on the file the first run left at the same path. Empty stderr shows that a valid
        // save was written there, so the player is told about the damage once and not at every
        // start.
        const test::RunResult second = run({"--save", save.string(), "--frames", "1"});
        EXPECT_EQ(second.exitCode, 0) << what;
        EXPECT_EQ(second.errors, "") << what << ": the fresh save reads cleanly";
        // Clears the moved-aside file so that the next case starts with none in the folder.
        // `remove` does not throw if the file is missing.
        std::filesystem::remove(save.string() + ".damaged");
    }
}

TEST_F(BadInputRun, ASavePathThatIsNotARegularFileIsRefusedWithStatusFive) {
    const auto target = dir_.write("target.json", R"({"openlevel": 4})");
    // Each entry builds its path only when the loop calls it. All share one folder, so the names
    // must differ.
    const std::pair<const char*, std::function<std::filesystem::path()>> cases[] = {
        {"symbolic link",
         [&] {
             std::filesystem::create_symlink(target, dir_.path() / "link.json");
             return dir_.path() / "link.json";
         }},
        {"FIFO",
         [&] {
             ::mkfifo((dir_.path() / "fifo").c_str(), 0600);
             return dir_.path() / "fifo";
         }},
        {"folder",
         [&] {
             std::filesystem::create_directory(dir_.path() / "folder");
             return dir_.path() / "folder";
         }},
        {"null device", [] { return std::filesystem::path("/dev/null"); }},
    };
    for (const auto& [what, make] : cases) {
        const auto path = make();
        // `symlink_status` looks at the link itself, where `status` would report the target's
        // type. A save that replaced the link with a regular file would thus show up in the
        // comparison after the run.
        const auto type = std::filesystem::symlink_status(path).type();
        // The preset 9 differs from the 4 in the link's target, so a run that played on and saved
        // through the link would be caught by the last check of this test.
        const test::RunResult r = run({"--save", path.string(), "--frames", "2", "--set", "openlevel=9"});
        EXPECT_EQ(r.exitCode, 5) << what;
        EXPECT_EQ(lines(r.errors), 1u) << what << ": " << r.errors;
        EXPECT_THAT(r.errors, HasSubstr("not a regular file")) << what;
        EXPECT_THAT(r.errors, HasSubstr(path.string())) << what;
        EXPECT_EQ(std::filesystem::symlink_status(path).type(), type) << what << " is left as it was";
    }
    // Plays the target directly as an ordinary save and reads the level back from the dump, which
    // also shows that the refused runs left it usable.
    EXPECT_EQ(
        test::runPaddock({"--save", target.string(), "--frames", "1", "--scenes", scenes_.path().string()})
            .dump["store"],
        (test::Json{{"openlevel", 4}}))
        << "the link's target is untouched";
}

TEST_F(BadInputRun, ASecondInstanceOnTheSaveSaysSoAndStopsWithStatusFive) {
    const auto save = dir_.path() / "save.json";
    // Nothing reads `holder`; it matters by staying alive. It keeps the save held in the test
    // process until the end of the test, so it must be created before the run below and outlive
    // it.
    ProgressStore holder(save);
    const test::RunResult r = run({"--save", save.string(), "--frames", "1"});
    EXPECT_EQ(r.exitCode, 5);
    EXPECT_EQ(lines(r.errors), 1u) << r.errors;
    EXPECT_THAT(r.errors, HasSubstr("is in use by another instance of the game"));
}

TEST_F(BadInputRun, OutputsOntoTheSaveSettingsScenesFoldersOrFifosAreRefusedBeforeAnythingIsWritten) {
    const std::string saved = R"({"openlevel": 4})";
    const auto save = dir_.write("save.json", saved);
    const auto settings = dir_.write("settings.conf", "volume = 40\n");
    std::filesystem::create_symlink(save, dir_.path() / "link.json");
    std::filesystem::create_directory(dir_.path() / "folder");
    ::mkfifo((dir_.path() / "fifo").c_str(), 0600);
    const std::string scene = (scenes_.path() / "Menu.json").string();
    // The link and the "./" spelling name the save by other paths, so comparing path strings would
    // miss them. The FIFO has no reader, and a plain open for writing would block, so it has to be
    // recognised before it is opened.
    const struct {
        std::string path;
        std::string problem;
    } targets[] = {
        {save.string(), "is the save file"},
        {(dir_.path() / "link.json").string(), "is the save file"},
        {(dir_.path() / "." / "save.json").string(), "is the save file"},
        {settings.string(), "is the settings file"},
        {scene, "is inside the scenes folder"},
        {(dir_.path() / "folder").string(), "is a folder"},
        {(dir_.path() / "fifo").string(), "is a FIFO"},
    };
    // Two options by seven targets make 14 runs over the same files. They are not rewritten in
    // between, since each run must leave them as they were.
    for (const char* option : {"--log", "--dump"})
        for (const auto& target : targets) {
            SCOPED_TRACE(std::string(option) + " " + target.path);
            // The preset would change the save from 4 to 9 if the run got as far as playing, so
            // the unchanged contents below prove that the refusal came first.
            const test::RunResult r = bare({"--save", save.string(), "--settings", settings.string(),
                                            "--frames", "2", "--set", "openlevel=9", option, target.path});
            EXPECT_EQ(r.exitCode, 2);
            EXPECT_EQ(lines(r.errors), 1u) << r.errors;
            EXPECT_THAT(r.errors, HasSubstr(std::string(option) + ": "));
            EXPECT_THAT(r.errors, HasSubstr(target.problem));
            EXPECT_EQ(contents(save), saved);
            EXPECT_EQ(contents(settings), "volume = 40\n");
            EXPECT_EQ(contents(scene), R"({"scene": "Menu"})");
        }
}

TEST_F(BadInputRun, AWriteThatFailsIsReportedAndTheRunSaysSo) {
    // /dev/full is a Linux device that opens normally and fails each write with "No space left on
    // device". Systems without it skip only this half of the test.
    if (std::filesystem::exists("/dev/full")) {
        // A settings file not there yet gives the run a log line to write.
        const test::RunResult log =
            run({"--frames", "2", "--settings", (dir_.path() / "new.conf").string(), "--log", "/dev/full"});
        EXPECT_EQ(log.exitCode, 1);
        EXPECT_THAT(log.errors, HasSubstr("the log file is incomplete: writing /dev/full: No space left"));
    }
    // A file size limit the run inherits (`ulimit -f`): the dump cannot be written whole, and the dump
    // that was there before is kept.
    const auto dump = dir_.write("dump.json", "the last dump");
    rlimit before{};
    ::getrlimit(RLIMIT_FSIZE, &before);
    rlimit small = before;
    // Only the soft limit is lowered, to 256 bytes. The hard limit stays, which is what lets the
    // test raise the soft one again without privileges. The limit also binds the test process
    // itself, so nothing but the run belongs between the two `setrlimit` calls.
    small.rlim_cur = 256;
    ::setrlimit(RLIMIT_FSIZE, &small);
    const test::RunResult r =
        bare({"--save", (dir_.path() / "save.json").string(), "--frames", "2", "--dump", dump.string()});
    ::setrlimit(RLIMIT_FSIZE, &before);
    // Going over the limit raises SIGXFSZ, which by default kills the process. An ordinary exit
    // with status 1 and the "File too large" text requires that the game survives the signal and
    // sees the failed write.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_THAT(r.errors, HasSubstr("cannot write the dump: writing " + dump.string()));
    EXPECT_THAT(r.errors, HasSubstr("File too large"));
    // The old text survives only if the new dump does not truncate the existing file before it is
    // complete.
    EXPECT_EQ(contents(dump), "the last dump");
}

TEST_F(BadInputRun, ASaveThatCannotBeLockedIsNeverPlayedUnlocked) {
    const std::string saved = R"({"openlevel": 4})";
    // Each entry puts something at the lock's path that cannot serve as a lock file. The dangling
    // link points to "gone", which is never created.
    const struct {
        const char* what;
        std::function<void(const std::filesystem::path& lock)> make;
    } cases[] = {
        {"a folder", [](const auto& lock) { std::filesystem::create_directory(lock); }},
        {"a dangling link",
         [&](const auto& lock) { std::filesystem::create_symlink(dir_.path() / "gone", lock); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, because both put their obstacle at the same name,
        // save.json.lock.
        TempDir dir;
        const auto save = dir.write("save.json", saved);
        c.make(dir.path() / "save.json.lock");
        const test::RunResult r = bare({"--save", save.string(), "--frames", "2", "--set", "openlevel=9"});
        EXPECT_EQ(r.exitCode, 5);
        EXPECT_EQ(lines(r.errors), 1u) << r.errors;
        EXPECT_THAT(r.errors, HasSubstr("cannot be locked: its lock"));
        EXPECT_THAT(r.errors, HasSubstr("save.json.lock"));
        EXPECT_EQ(contents(save), saved);
    }
}

// Another user's files: the game runs as "nobody" through setpriv, since root reads and locks anything.
TEST_F(BadInputRun, AnotherUsersSaveOrLockIsLeftAsItIsWithStatusFive) {
    // Switching to another user needs root, so an ordinary developer's run reports this test as
    // skipped, not passed.
    if (!std::filesystem::exists("/usr/bin/setpriv") || ::geteuid() != 0)
        GTEST_SKIP() << "needs root and setpriv to run the game as another user";
    const std::string saved = R"({"openlevel": 4})";
    // Each case blocks one file only. In the first the save is readable by its owner alone and no
    // lock exists yet; in the second the save is open to everyone, so the lock is the sole
    // obstacle.
    const struct {
        const char* what;
        std::filesystem::perms saveMode;
        bool foreignLock;
        const char* message;
    } cases[] = {
        {"a save nobody may read", std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
         false, "cannot be read (Permission denied); it was left as it is"},
        {"a lock nobody may open", std::filesystem::perms::all, true, "cannot be locked: its lock"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        // Both folders are opened to everyone so that the refusal comes from the file under test
        // and not from its folder. It also means the other user could rename the save, since
        // renaming needs write permission on the folder only, which gives the "not moved aside"
        // check its force.
        std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
        std::filesystem::permissions(scenes_.path(), std::filesystem::perms::all);
        const auto save = dir.write("save.json", saved);
        std::filesystem::permissions(save, c.saveMode);
        if (c.foreignLock) {
            const auto lock = dir.write("save.json.lock", "");
            std::filesystem::permissions(lock, std::filesystem::perms::owner_read |
                                                   std::filesystem::perms::owner_write);
        }
        const test::RunResult r = test::runProgram(
            {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", PADDOCK_EXE,
             "--headless", "--scenes", scenes_.path().string(), "--save", save.string(), "--settings",
             (dir.path() / "settings.conf").string(), "--frames", "2", "--set", "openlevel=9"});
        EXPECT_EQ(r.exitCode, 5) << r.errors;
        EXPECT_EQ(lines(r.errors), 1u) << r.errors;
        EXPECT_THAT(r.errors, HasSubstr(c.message));
        EXPECT_EQ(contents(save), saved);
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "save.json.damaged")) << "not moved aside";
    }
}

TEST_F(BadInputRun, AnInputScriptIsReadFromAPipe) {
    // Replaces the empty Menu with a button whose click calls `fadeIn` on the fader. The fader's
    // alpha in the dump then tells whether the script's click arrived.
    scenes_.write("Menu.json",
                  R"({"scene": "Menu", "objects": [{"name": "Canvas", "components": [{"type": "Canvas"}],
        "children": [{"name": "OK", "components": [{"type": "Button", "onClick": [
          {"target": {"ref": "/Fader", "component": "ScreenFader"}, "call": "fadeIn", "arg": 0.5}]}]}]},
      {"name": "Fader", "components": [{"type": "ScreenFader"}]}]})");
    const auto fifo = dir_.path() / "script";
    ::mkfifo(fifo.c_str(), 0600);
    const auto dump = dir_.path() / "dump.json";
    const std::string game = std::string(PADDOCK_EXE) + " --headless --scenes " + scenes_.path().string() +
                             " --save " + (dir_.path() / "save.json").string() + " --frames 30 --dump " +
                             dump.string() + " --input " + fifo.string();
    // Opening a FIFO for writing waits for a reader, so `printf` runs in the background while the
    // game opens the other end. `exec` replaces the shell with the game, so the exit code and
    // stderr are the game's own.
    const test::RunResult r = test::runProgram(
        {"/bin/sh", "-c", "printf 'f2 click /Canvas/OK\\n' >" + fifo.string() + " & exec " + game});
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_GT(test::Json::parse(contents(dump))["fader"]["alpha"].get<double>(), 0.5)
        << "the click came through the pipe and started the fade";
}

TEST_F(BadInputRun, BadCommandLinesAndScriptsGiveOneLineAndTheirStatus) {
    // The numbers are ones a lenient parser would let through: "nan" and 1e308 both convert to a
    // double, and 9007199254740993 is 2^53 + 1, which a double would round to a neighbour. A bad
    // option value gives status 2, an unreadable input script status 4.
    const struct {
        std::vector<std::string> args;
        int status;
        std::string message;
    } cases[] = {
        {{"--seconds", "nan"}, 2, "--seconds: expected a plain decimal number"},
        {{"--seconds", "1e308"}, 2, "--seconds: expected a plain decimal number"},
        {{"--frames", "9007199254740993"}, 2, "--frames: expected a whole number"},
        {{"--scene", ""}, 2, "--scene: expected a name"},
        {{"--input", dir_.path().string(), "--frames", "1"},
         4,
         "cannot read the input script (a folder, not a file)"},
        {{"--input", "/dev/null", "--frames", "1"}, 4, "cannot read the input script (not a regular file)"},
    };
    for (const auto& c : cases) {
        const test::RunResult r = run(c.args);
        EXPECT_EQ(r.exitCode, c.status) << c.message;
        EXPECT_EQ(lines(r.errors), 1u) << r.errors;
        EXPECT_THAT(r.errors, HasSubstr(c.message));
    }
}

TEST_F(BadInputRun, AWindowRunThatCannotHonourItsWindowOptionsSaysSoAndPlaysNothing) {
    const auto save = dir_.path() / "save.json";
    // The order of the checks shows here: an events file that is missing or malformed is reported
    // as such, although no window is available either. Only the well-formed one gets as far as
    // "needs a window". "bad.txt:2: " names the line holding the unknown word "wiggle".
    const struct {
        std::vector<std::string> args;
        int status;
        std::string message;
    } cases[] = {
        {{"--events", (dir_.path() / "missing.txt").string()}, 2, "--events: cannot read"},
        {{"--events", dir_.path().string()}, 2, "--events: cannot read"},
        {{"--events", dir_.write("bad.txt", "f1 tap /A\nf2 wiggle\n").string()}, 4, "bad.txt:2: "},
        {{"--events", dir_.write("ok.txt", "f1 tap /A\n").string()}, 2, "--events: needs a window"},
        {{"--record", (dir_.path() / "r.txt").string()}, 2, "--record: needs a window"},
        {{"--screenshot", (dir_.path() / "s.png").string()}, 2, "--screenshot: needs a window"},
    };
    for (const auto& c : cases) {
        // `env -u` removes both display variables from the child alone, so no window can open even
        // on a desktop machine. "--headless" is left out on purpose, since this must count as a
        // window run.
        std::vector<std::string> args{"/usr/bin/env",    "-u",          "DISPLAY",  "-u",
                                      "WAYLAND_DISPLAY", PADDOCK_EXE,   "--scenes", scenes_.path().string(),
                                      "--save",          save.string(), "--frames", "2"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const test::RunResult r = test::runProgram(args);
        EXPECT_EQ(r.exitCode, c.status) << c.message << ": " << r.errors;
        EXPECT_EQ(lines(r.errors), 1u) << r.errors;
        EXPECT_THAT(r.errors, HasSubstr(c.message));
        // All cases share one save path that is never created beforehand, so its mere existence
        // would mean that a run had played.
        EXPECT_FALSE(std::filesystem::exists(save)) << c.message << ": nothing was played";
    }
}

} // namespace
} // namespace paddock
