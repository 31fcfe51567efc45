// The executable given bad input from outside: damaged saves, save paths that are not regular files, a
// save another instance holds, and command lines and input scripts that are not files or not numbers.
// Each ends with one line on stderr; a damaged save is moved aside and the run starts from defaults.
#include "platform/services/ProgressStore.h"
#include "support/Harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <sys/stat.h>

namespace paddock {
namespace {

using test::TempDir;
using ::testing::HasSubstr;

// These tests run the built program through the harness and judge it from outside, by its exit
// code, its error text and the dump it writes. The fixture gives each test its own scenes folder
// and scratch folder, and its run helper adds the scenes option, so a case names just the
// arguments it is about. A damaged save still ends with status 0, a refused or held save path with
// 5, a bad command line with 2 and an unreadable input script with 4. Messages are counted by
// their newlines, so an unterminated line would count as none.
std::size_t lines(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// A scenes folder with an empty Menu, so that runs start at once.
class BadInputRun : public ::testing::Test {
protected:
    void SetUp() override { scenes_.write("Menu.json", R"({"scene": "Menu"})"); }
    test::RunResult run(std::vector<std::string> args) {
        // The scenes option goes last, so callers must pass complete option and value pairs: a
        // trailing option would be followed by --scenes, not by the end of the line.
        args.insert(args.end(), {"--scenes", scenes_.path().string()});
        return test::runPaddock(args);
    }
    TempDir scenes_;
    TempDir dir_;
};

TEST_F(BadInputRun, ADamagedSaveIsMovedAsideWithOneLineAndTheGameStartsFromDefaults) {
    // Each content is bad for its own reason. 1e400 is beyond the largest double, about 1.8e308.
    // The third is well-formed JSON of 16 bytes followed by kMaxSaveBytes spaces, so just its size
    // is wrong, by 16 bytes.
    const std::pair<const char*, std::string> cases[] = {
        {"number too large for a double", R"({"openlevel": 1e400})"},
        {"nested 70000 deep", "{\"openlevel\": " + std::string(70000, '[') + std::string(70000, ']') + "}"},
        {"larger than the cap", "{\"openlevel\": 2}" + std::string(ProgressStore::kMaxSaveBytes, ' ')},
        {"duplicate key", R"({"openlevel": 2, "openlevel": 3})"},
    };
    for (const auto& [what, content] : cases) {
        const auto save = dir_.write("save.json", content);
        // The preset puts one known key in the store, so the dump below can tell a fresh store
        // from one that kept openlevel.
        const test::RunResult first = run({"--save", save.string(), "--frames", "2", "--set", "fresh=1"});
        EXPECT_EQ(first.exitCode, 0) << what << ": " << first.errors.substr(0, 300);
        EXPECT_EQ(lines(first.errors), 1u) << what;
        EXPECT_THAT(first.errors, HasSubstr("is damaged")) << what;
        EXPECT_THAT(first.errors, HasSubstr("moved it to")) << what;
        // Fatal, because the next check looks up a key in the dump.
        ASSERT_TRUE(first.dump.is_object()) << what;
        // The whole store is compared, so an openlevel surviving from the damaged file would fail
        // here.
        EXPECT_EQ(first.dump["store"], (test::Json{{"fresh", 1}})) << what << ": defaults, and the preset";

        // This run has no preset and reads the file the first run left, which shows that the
        // replacement can be loaded.
        const test::RunResult second = run({"--save", save.string(), "--frames", "1"});
        EXPECT_EQ(second.exitCode, 0) << what;
        EXPECT_EQ(second.errors, "") << what << ": the fresh save reads cleanly";
        // Every case uses the same save.json, so the copy moved aside is cleared before the next
        // one.
        std::filesystem::remove(save.string() + ".damaged");
    }
}

TEST_F(BadInputRun, ASavePathThatIsNotARegularFileIsRefusedWithStatusFive) {
    const auto target = dir_.write("target.json", R"({"openlevel": 4})");
    // Functions rather than ready paths, so that each special file is made just before its own
    // run.
    const std::pair<const char*, std::function<std::filesystem::path()>> cases[] = {
        {"symbolic link",
         [&] {
             // The link leads to a valid save, so a refusal can only be about the link and not
             // about the contents.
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
        // symlink_status describes the link itself; status would follow it and report the regular
        // target.
        const auto type = std::filesystem::symlink_status(path).type();
        const test::RunResult r = run({"--save", path.string(), "--frames", "2", "--set", "openlevel=9"});
        EXPECT_EQ(r.exitCode, 5) << what;
        EXPECT_EQ(lines(r.errors), 1u) << what << ": " << r.errors;
        EXPECT_THAT(r.errors, HasSubstr("not a regular file")) << what;
        EXPECT_THAT(r.errors, HasSubstr(path.string())) << what;
        // A path that had been deleted or replaced by a regular file would show another type here.
        EXPECT_EQ(std::filesystem::symlink_status(path).type(), type) << what << " is left as it was";
    }
    // The refused runs carried openlevel=9. Reading the target by its own path and finding 4 shows
    // that nothing was written through the link.
    EXPECT_EQ(
        test::runPaddock({"--save", target.string(), "--frames", "1", "--scenes", scenes_.path().string()})
            .dump["store"],
        (test::Json{{"openlevel", 4}}))
        << "the link's target is untouched";
}

TEST_F(BadInputRun, ASecondInstanceOnTheSaveSaysSoAndStopsWithStatusFive) {
    const auto save = dir_.path() / "save.json";
    // The holder must stay alive while the program runs, since it is what keeps the save in use.
    ProgressStore holder(save);
    const test::RunResult r = run({"--save", save.string(), "--frames", "1"});
    EXPECT_EQ(r.exitCode, 5);
    EXPECT_EQ(lines(r.errors), 1u) << r.errors;
    EXPECT_THAT(r.errors, HasSubstr("is in use by another instance of the game"));
}

TEST_F(BadInputRun, BadCommandLinesAndScriptsGiveOneLineAndTheirStatus) {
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

} // namespace
} // namespace paddock
