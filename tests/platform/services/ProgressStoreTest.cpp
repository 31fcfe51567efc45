// The save file: round trips, damaged saves kept aside, write failures, and crash safety checked by
// killing a child process that commits in a loop, at random moments and at each step of a commit.
#include "platform/services/ProgressStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace paddock {
namespace {
namespace fs = std::filesystem;
using CommitStep = ProgressStore::CommitStep;

// Collects the lines a store reports. The sink keeps a pointer to this object, so a Reports must
// stay in place and outlive the store that uses it; the tests declare it just before the store for
// that reason.
struct Reports {
    std::vector<std::string> lines;
    std::function<void(const std::string&)> sink() {
        return [this](const std::string& line) { lines.push_back(line); };
    }
};

// Binary mode keeps the bytes as they are, which the byte-for-byte checks rely on. A file that
// cannot be opened reads as an empty string, so a test that must tell missing from empty has to
// ask fs::exists.
std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces the whole content. The stream is a temporary that closes at the end of the statement,
// so the bytes are in the file before a store opens it.
void writeText(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// Paths appear in the store's messages between double quotes. Searching for the quoted form also
// pins the end of the path, so "save.json.damaged" does not match "save.json.damaged.2".
std::string quoted(const fs::path& path) {
    return '"' + path.string() + '"';
}

// Declared early because the two-process test needs it before the definition, which sits with the
// crash tests.
std::string describeStatus(int status);

// A save and the lock file that stays next to it.
const std::vector<std::string> kSaveAndLock = {"save.json", "save.json.lock"};

// Appends to the full name instead of replacing the extension: "save.json" with ".damaged" becomes
// "save.json.damaged".
fs::path withSuffix(fs::path path, const std::string& suffix) {
    path += suffix;
    return path;
}

// Gives each test a new folder of its own, so listings of the folder show exactly what that test
// and its stores left there.
class ProgressStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X characters in place, so it needs a writable string, and
        // dir_ may be set from it only after the call.
        std::string pattern = (fs::temp_directory_path() / "paddock-progress-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        save_ = dir_ / "save.json";
    }
    void TearDown() override {
        // The error_code overload keeps a failed cleanup from throwing out of the teardown.
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    // Counts files by their last extension, so "save.json.4242-17.tmp" is counted too. Opening a
    // store clears stale temporaries of its save, so call this before a new store is built when
    // leftovers matter.
    std::size_t temporaries() const {
        std::size_t count = 0;
        for (const auto& entry : fs::directory_iterator(dir_))
            count += entry.path().extension() == ".tmp";
        return count;
    }

    std::vector<std::string> filesInDir() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_))
            names.push_back(entry.path().filename().string());
        // A directory iterator promises no order, so the names are sorted to make them comparable
        // with a fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir_;
    fs::path save_;
};

TEST_F(ProgressStoreTest, ValuesSurviveIntoANewStoreAsSortedPrettyJson) {
    {
        // The inner block destroys this store before the save is opened again; while it lives, a
        // second store on the same file is refused.
        ProgressStore store(save_);
        store.setInt("score", 100);
        store.setInt("openlevel", 2);
        store.setInt("key", 1);
        store.setInt("Horses Bella", -3);
        store.setInt("max", INT_MAX);
        store.setInt("min", INT_MIN);
        EXPECT_EQ(store.commit(), std::nullopt);
    }
    // Keys are sorted by byte value, which puts the capital H before the lower-case names whatever
    // the order of the setInt calls. The extreme values check that both ends of the int range are
    // written in full.
    EXPECT_EQ(readText(save_), "{\n"
                               "  \"Horses Bella\": -3,\n"
                               "  \"key\": 1,\n"
                               "  \"max\": 2147483647,\n"
                               "  \"min\": -2147483648,\n"
                               "  \"openlevel\": 2,\n"
                               "  \"score\": 100\n"
                               "}\n");
    EXPECT_EQ(filesInDir(), kSaveAndLock) << "no temporary left behind";

    Reports reports;
    ProgressStore reread(save_, reports.sink());
    EXPECT_TRUE(reports.lines.empty());
    // The comparator is part of the map's type, so it has to be std::less<> here for the
    // comparison with values() to compile.
    const std::map<std::string, int, std::less<>> expected = {{"Horses Bella", -3}, {"key", 1},
                                                              {"max", INT_MAX},     {"min", INT_MIN},
                                                              {"openlevel", 2},     {"score", 100}};
    EXPECT_EQ(reread.values(), expected);
}

TEST_F(ProgressStoreTest, MissingSaveStartsEmptyWithFallbacks) {
    Reports reports;
    ProgressStore store(save_, reports.sink());
    EXPECT_TRUE(reports.lines.empty()) << "a first run is not an error";
    EXPECT_TRUE(store.values().empty());
    EXPECT_FALSE(store.hasKey("score"));
    EXPECT_EQ(store.getInt("score"), 0);
    EXPECT_EQ(store.getInt("score", 7), 7);

    // Zero is also the default fallback, so only hasKey and a different fallback can tell a stored
    // zero from a missing key: getInt("score", 7) gives 0 here, not 7.
    store.setInt("score", 0);
    EXPECT_TRUE(store.hasKey("score")) << "a stored zero is still a key";
    EXPECT_EQ(store.getInt("score", 7), 0);
    store.setInt("score", 12);
    EXPECT_EQ(store.getInt("score", 7), 12);
    EXPECT_FALSE(fs::exists(save_)) << "nothing is written before commit";
}

TEST_F(ProgressStoreTest, CommitWritesOnlyAfterAChange) {
    ProgressStore store(dir_ / "new" / "folder" / "save.json");
    store.setInt("score", 5);
    ASSERT_EQ(store.commit(), std::nullopt) << "missing folders are created";
    ASSERT_TRUE(fs::exists(store.file()));

    // Deleting the file makes a write visible: if a commit without a change wrote anything, the
    // file would be back. Neither the repeated commit nor setting 5 over 5 may bring it back,
    // while 6 must.
    fs::remove(store.file());
    EXPECT_EQ(store.commit(), std::nullopt);
    store.setInt("score", 5); // same value: no change
    EXPECT_EQ(store.commit(), std::nullopt);
    EXPECT_FALSE(fs::exists(store.file()));

    store.setInt("score", 6);
    EXPECT_EQ(store.commit(), std::nullopt);
    EXPECT_EQ(readText(store.file()), "{\n  \"score\": 6\n}\n");
}

TEST_F(ProgressStoreTest, MemoryOnlyStoreKeepsValuesAndWritesNothing) {
    // An empty path selects the memory-only mode, in which commit succeeds without touching the
    // disk.
    ProgressStore store({});
    store.setInt("score", 9);
    EXPECT_EQ(store.commit(), std::nullopt);
    EXPECT_EQ(store.getInt("score"), 9);
    EXPECT_TRUE(filesInDir().empty());
}

TEST_F(ProgressStoreTest, DamagedSaveIsMovedAsideReportedAndReplacedByDefaults) {
    struct Case {
        // The content is a std::string because some cases hold zero bytes, which would end a C
        // string early. The problem is only a part of the expected line, so cases can leave out
        // details.
        std::string content;
        std::string problem;
    };
    // Positions in the messages count bytes from 0. The opening text of the nested case takes
    // bytes 0 to 9, and the object itself is level 1, so the 16th bracket would be level 17 and
    // stands at byte 10 + 15 = 25. The length 14 is the 12 bytes of JSON plus two zero bytes. The
    // last case is valid JSON followed by spaces, so nothing but its size can reject it.
    const Case cases[] = {
        {"", "the file is empty"},
        {"not json", "not valid JSON"},
        {"{\"score\": 1", "not valid JSON"},
        {"{\"score\": 1,\n  \"key\"", "not valid JSON"},
        {"{\"score\": 1} {\"key\": 2}", "not valid JSON"},
        {std::string("{\"score\": 1}\0\0", 14), "not valid JSON"},
        {std::string("\0\0\0\0", 4), "not valid JSON"},
        {"{\"\xff\": 1}", "not valid JSON"},
        {"[1, 2]", "not a JSON object (found array)"},
        {"42", "not a JSON object (found number)"},
        {"null", "not a JSON object (found null)"},
        {"\"score\"", "not a JSON object (found string)"},
        {"{\"score\": \"1\"}", "the value of \"score\" is not an integer in int range (found \"1\")"},
        {"{\"key\": 1, \"score\": 1.5}", "the value of \"score\" is not an integer in int range (found 1.5)"},
        {"{\"score\": 1e3}", "the value of \"score\" is not an integer"},
        {"{\"score\": true}", "the value of \"score\" is not an integer"},
        {"{\"score\": null}", "the value of \"score\" is not an integer"},
        {"{\"score\": {\"a\": 1}}", "the value of \"score\" is not an integer"},
        {"{\"score\": [1]}", "the value of \"score\" is not an integer"},
        {"{\"score\": 2147483648}", "(found 2147483648)"},
        {"{\"score\": -2147483649}", "(found -2147483649)"},
        {"{\"score\": 18446744073709551616}", "the value of \"score\" is not an integer"},
        {"{\"score\": 1e400}", "not valid JSON (number overflow parsing '1e400' at byte 10)"},
        {"{\"score\": -1e400, \"key\": 1}", "not valid JSON (number overflow"},
        {"{\"score\": " + std::string(70000, '[') + std::string(70000, ']') + "}",
         "not valid JSON (values are nested deeper than 16 levels at byte 25)"},
        {"{\"score\": [[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]}", "the value of \"score\" is not an integer"},
        {"{\"score\": 1, \"score\": 2}", "not valid JSON (the key \"score\" appears twice)"},
        {"{\"\xc3\x28\": 1}", "not valid JSON (invalid UTF-8 at byte 2)"},
        {"{\"\x1b[2J\": 1}", "not valid JSON"},
        {"{\"score\": 1}" + std::string(ProgressStore::kMaxSaveBytes, ' '),
         "it could not be read (larger than the limit of 16 MiB)"},
    };
    const fs::path aside = withSuffix(save_, ".damaged");
    for (const Case& c : cases) {
        // Contents reach past 16 MiB, so the trace shows the first 60 bytes only.
        SCOPED_TRACE(testing::Message() << "content: " << c.content.substr(0, 60));
        writeText(save_, c.content);

        {
            Reports reports;
            ProgressStore store(save_, reports.sink());
            // This has to stop the test on failure, because the next line takes the first element.
            ASSERT_EQ(reports.lines.size(), 1u);
            const std::string& line = reports.lines[0];
            EXPECT_NE(line.find(quoted(save_)), std::string::npos) << line;
            EXPECT_NE(line.find(c.problem), std::string::npos) << line;
            EXPECT_NE(line.find("moved it to " + quoted(aside)), std::string::npos) << line;
            // No control character may reach the report, even when the save holds a line break or
            // an escape byte. Where char is signed, bytes of 0x80 and above are negative, and the
            // second condition lets such UTF-8 text through.
            EXPECT_TRUE(std::all_of(line.begin(), line.end(), [](char ch) { return ch >= 0x20 || ch < 0; }))
                << line;
            EXPECT_LT(line.size(), 400u) << "one readable line";

            EXPECT_TRUE(store.values().empty());
            EXPECT_FALSE(fs::exists(save_));
            EXPECT_EQ(readText(aside), c.content) << "kept byte for byte";

            ASSERT_EQ(store.commit(), std::nullopt) << "a fresh save replaces the damaged one";
        }
        // The store that moved the file aside is gone by now, so this one can take the save and
        // must find nothing to complain about.
        Reports again;
        ProgressStore fresh(save_, again.sink());
        ASSERT_FALSE(fresh.refusal());
        EXPECT_TRUE(again.lines.empty());
        EXPECT_TRUE(fresh.values().empty());
        // Frees the plain ".damaged" name; otherwise the next case would be moved to a numbered
        // one and miss the expected path.
        fs::remove(aside);
    }
}

TEST_F(ProgressStoreTest, MovingAsideNeverReplacesAnEarlierDamagedSave) {
    writeText(withSuffix(save_, ".damaged"), "first");
    writeText(withSuffix(save_, ".damaged.1"), "second");
    writeText(save_, "third");

    Reports reports;
    ProgressStore store(save_, reports.sink());
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_NE(reports.lines[0].find(quoted(withSuffix(save_, ".damaged.2"))), std::string::npos)
        << reports.lines[0];
    EXPECT_EQ(readText(withSuffix(save_, ".damaged")), "first");
    EXPECT_EQ(readText(withSuffix(save_, ".damaged.1")), "second");
    EXPECT_EQ(readText(withSuffix(save_, ".damaged.2")), "third");
}

TEST_F(ProgressStoreTest, OnlyTheNewestThreeDamagedSavesAreKept) {
    // Numbering goes on from the highest number present, even though the plain ".damaged" name is
    // free. The five rounds therefore use 8 to 12, and keeping the newest three leaves 10, 11 and
    // 12.
    writeText(withSuffix(save_, ".damaged.7"), "older"); // left by earlier runs
    for (int i = 0; i < 5; ++i) {
        writeText(save_, "damaged " + std::to_string(i));
        Reports reports;
        ProgressStore store(save_, reports.sink());
        ASSERT_EQ(reports.lines.size(), 1u);
        EXPECT_NE(reports.lines[0].find(quoted(withSuffix(save_, ".damaged." + std::to_string(8 + i)))),
                  std::string::npos)
            << reports.lines[0];
    }
    // "save.json" itself is absent, since each round moved it aside and none committed a new one.
    EXPECT_EQ(filesInDir(), (std::vector<std::string>{"save.json.damaged.10", "save.json.damaged.11",
                                                      "save.json.damaged.12", "save.json.lock"}));
    EXPECT_EQ(readText(withSuffix(save_, ".damaged.12")), "damaged 4");
}

TEST_F(ProgressStoreTest, SavePathsThatAreNotRegularFilesAreRefusedAndLeftAlone) {
    writeText(dir_ / "target.json", "{\"score\": 1}");
    struct Case {
        const char* what;
        std::function<fs::path()> make;
        const char* kind;
    };
    // Each make function creates its object only when the loop reaches the case and returns the
    // path to open.
    const Case cases[] = {
        {"symbolic link",
         [&] {
             fs::create_symlink(dir_ / "target.json", dir_ / "link.json");
             return dir_ / "link.json";
         },
         "is a symbolic link"},
        {"dangling link",
         [&] {
             fs::create_symlink(dir_ / "nowhere.json", dir_ / "dangling.json");
             return dir_ / "dangling.json";
         },
         "is a symbolic link"},
        {"FIFO",
         [&] {
             ::mkfifo((dir_ / "fifo").c_str(), 0600);
             return dir_ / "fifo";
         },
         "is a FIFO"},
        {"folder",
         [&] {
             fs::create_directory(dir_ / "folder");
             return dir_ / "folder";
         },
         "is a folder"},
        {"device", [] { return fs::path("/dev/null"); }, "is a device"},
    };
    for (const Case& c : cases) {
        const fs::path path = c.make();
        // symlink_status looks at the link itself. Following it would report the target's type, or
        // "not found" for the dangling link, and would miss a link replaced by a regular file.
        const fs::file_type before = fs::symlink_status(path).type();
        Reports reports;
        ProgressStore store(path, reports.sink());
        // A refusal is kept in the store and handed back by commit; it does not go through the
        // report sink as a damaged save does.
        EXPECT_TRUE(reports.lines.empty()) << c.what;
        ASSERT_TRUE(store.refusal()) << c.what;
        EXPECT_NE(store.refusal()->find(quoted(path) + " " + c.kind + ", not a regular file"),
                  std::string::npos)
            << *store.refusal();
        // Leaves a change pending, so that commit has something to write and must still return the
        // refusal.
        store.setInt("score", 2);
        EXPECT_EQ(store.commit(), store.refusal()) << c.what;
        EXPECT_EQ(fs::symlink_status(path).type(), before) << c.what << " is left as it was";
    }
    // A write that followed the links would have changed the target or created the missing file.
    EXPECT_EQ(readText(dir_ / "target.json"), "{\"score\": 1}");
    EXPECT_FALSE(fs::exists(dir_ / "nowhere.json"));
}

TEST_F(ProgressStoreTest, AFolderThatCannotBeFlushedIsReportedButTheSaveIsInPlace) {
    Reports reports;
    ProgressStore store(save_, reports.sink());
    // The empty first member leaves the step callback unset; only the simulated folder flush
    // failure is switched on.
    store.setTestHooks({{}, /*folderFlushFails=*/true});
    store.setInt("score", 1);
    EXPECT_EQ(store.commit(), std::nullopt) << "the new save is in place";
    // The second commit meets the same failure, yet the report count below stays at one while the
    // new value still reaches the file.
    store.setInt("score", 2);
    EXPECT_EQ(store.commit(), std::nullopt);
    ASSERT_EQ(reports.lines.size(), 1u) << "said once";
    EXPECT_NE(reports.lines[0].find("was saved, but flushing its folder " + quoted(dir_) + " failed"),
              std::string::npos)
        << reports.lines[0];
    EXPECT_EQ(readText(save_), "{\n  \"score\": 2\n}\n");
}

TEST_F(ProgressStoreTest, ASaveWithALongNameKeepsItsSideFilesWithinTheNameLimit) {
    // 250 letters plus ".json" make 255 bytes, the usual limit for one name. Simply adding ".lock"
    // would give 260, so the store has to shorten the names of its side files.
    const fs::path save = dir_ / (std::string(250, 'p') + ".json");
    {
        ProgressStore store(save);
        store.setInt("score", 3);
        ASSERT_EQ(store.commit(), std::nullopt);
    }
    writeText(save, "damaged");
    Reports reports;
    ProgressStore again(save, reports.sink());
    ASSERT_FALSE(again.refusal());
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_NE(reports.lines[0].find("moved it to"), std::string::npos) << reports.lines[0];
    for (const std::string& name : filesInDir())
        EXPECT_LE(name.size(), 255u) << name;
    EXPECT_EQ(filesInDir().size(), 2u) << "the lock and the damaged save";
}

TEST_F(ProgressStoreTest, ASecondInstanceOnTheSaveIsRefusedWhileTheFirstHoldsIt) {
    // Both stores live in the same process here, so the hold on a save must also work between two
    // stores of one process, not just between processes.
    ProgressStore first(save_);
    ProgressStore second(save_);
    ASSERT_TRUE(second.refusal());
    EXPECT_NE(second.refusal()->find("is in use by another instance of the game"), std::string::npos)
        << *second.refusal();
    EXPECT_FALSE(first.refusal());
}

// Two processes start on one save at once, each adds its own key and commits; one that finds the save
// held waits a moment and starts again. Every key a process committed must be in the save at the end.
TEST_F(ProgressStoreTest, TwoInstancesOnOneSaveLoseNoCommittedKey) {
    constexpr int kTries = 200;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        pid_t children[2];
        for (int who = 0; who < 2; ++who) {
            // A child must leave through _exit on each path. Returning into the test body would
            // run the fixture's teardown in the child and delete the folder the others still use.
            children[who] = ::fork();
            ASSERT_GE(children[who], 0);
            if (children[who] != 0) continue;
            const std::string key = "try" + std::to_string(attempt) + "-" + std::to_string(who);
            // Each start builds a new store, so the child reads the keys the other process has
            // committed by then. Writing from values read earlier would drop the other's key. The
            // exit status tells the parent the outcome: 0 for a commit, 2 for a failed one, 3 for
            // a report and 4 when the save never came free.
            for (int start = 0; start < 2000; ++start) {
                ProgressStore store(save_, [](const std::string&) { ::_exit(3); });
                if (store.refusal()) {
                    ::usleep(200);
                    continue;
                }
                store.setInt(key, 1);
                ::_exit(store.commit() ? 2 : 0);
            }
            ::_exit(4);
        }
        for (pid_t child : children) {
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
                << "try " << attempt << ": " << describeStatus(status);
        }
        Reports reports;
        ProgressStore after(save_, reports.sink());
        ASSERT_TRUE(reports.lines.empty()) << reports.lines[0];
        // Checks the keys of all tries so far, since a late commit could also drop an old key:
        // after try 2 that makes 3 x 2 = 6 keys.
        for (int earlier = 0; earlier <= attempt; ++earlier)
            for (int who = 0; who < 2; ++who)
                ASSERT_TRUE(after.hasKey("try" + std::to_string(earlier) + "-" + std::to_string(who)))
                    << "try " << attempt << " lost the key of try " << earlier << ", process " << who;
    }
    EXPECT_EQ(temporaries(), 0u);
}

TEST_F(ProgressStoreTest, StaleTemporaryIsIgnoredAndCleaned) {
    writeText(save_, "{\"score\": 5}");
    writeText(withSuffix(save_, ".tmp"), "{\"score\": 6"); // a commit cut short, by an older build
    writeText(withSuffix(save_, ".4242-17.tmp"), "{\"score\": 7");
    writeText(dir_ / "other.json.4242-1.tmp", "{}"); // another save's: not ours

    Reports reports;
    // Opening the store is enough to clear both leftovers of this save; no commit is needed. The
    // other save's temporary stays because its name does not start with "save.json".
    ProgressStore store(save_, reports.sink());
    EXPECT_TRUE(reports.lines.empty());
    EXPECT_EQ(store.getInt("score"), 5);
    EXPECT_EQ(filesInDir(),
              (std::vector<std::string>{"other.json.4242-1.tmp", "save.json", "save.json.lock"}));
}

TEST_F(ProgressStoreTest, CommitReportsAFileThatCannotBeWritten) {
    writeText(dir_ / "blocker", "a file where the save folder should be");
    // A regular file stands where the folder should be, so the folder cannot be created and the
    // commit has to fail.
    ProgressStore underFile(dir_ / "blocker" / "save.json");
    underFile.setInt("score", 1);
    std::optional<std::string> error = underFile.commit();
    ASSERT_TRUE(error);
    EXPECT_NE(error->find(quoted(dir_ / "blocker" / "save.json")), std::string::npos) << *error;
    EXPECT_TRUE(underFile.commit()) << "the change stays pending, so it fails again";

    fs::create_directory(save_);
    writeText(save_ / "keep", "not ours");
    Reports reports;
    ProgressStore onFolder(save_, reports.sink());
    EXPECT_TRUE(reports.lines.empty());
    ASSERT_TRUE(onFolder.refusal());
    EXPECT_NE(onFolder.refusal()->find("is a folder, not a regular file"), std::string::npos)
        << *onFolder.refusal();
    onFolder.setInt("score", 1);
    error = onFolder.commit();
    ASSERT_TRUE(error);
    EXPECT_NE(error->find(quoted(save_)), std::string::npos) << *error;
    EXPECT_EQ(readText(save_ / "keep"), "not ours") << "a folder in the way is left alone";
    EXPECT_EQ(temporaries(), 0u);
}

TEST_F(ProgressStoreTest, CommitPassesEachStepInOrder) {
    ProgressStore store(save_);
    std::vector<CommitStep> steps;
    store.setTestHooks({[&](CommitStep step) { steps.push_back(step); }});
    store.setInt("score", 1);
    ASSERT_EQ(store.commit(), std::nullopt);
    // The order carries the crash safety. Flushing the temporary before the rename keeps the
    // save's name from pointing at content that is not yet on disk, and flushing the folder
    // afterwards makes the rename itself last.
    EXPECT_EQ(steps, (std::vector<CommitStep>{CommitStep::WroteTemporary, CommitStep::FlushedTemporary,
                                              CommitStep::Renamed, CommitStep::FlushedFolder}));
}

// Child side of the crash tests: never returns, and exits with a status naming what went wrong.
[[noreturn]] void commitCounterForever(const fs::path& save, int committedPipe) {
    // A report means the save was found damaged or the folder flush failed, so the child ends with
    // 3. A failed commit, which includes a refused save, ends it with 2, and a failed pipe write
    // with 4.
    ProgressStore store(save, [](const std::string&) { ::_exit(3); });
    int value = store.getInt("counter");
    for (;;) {
        // The value must change each time, because a commit without a change writes nothing.
        store.setInt("counter", ++value);
        if (store.commit()) ::_exit(2);
        // Tell the parent this value is on disk. Pipe writes this small are all-or-nothing.
        if (::write(committedPipe, &value, sizeof value) != sizeof value) ::_exit(4);
    }
}

// Turns the raw status from waitpid into text for failure messages; the number after "exited with"
// is the code the child passed to _exit.
std::string describeStatus(int status) {
    if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
    if (WIFEXITED(status)) return "exited with " + std::to_string(WEXITSTATUS(status));
    return "stopped";
}

TEST_F(ProgressStoreTest, KillingTheWriterAtRandomMomentsNeverLosesACommittedValue) {
    constexpr int kKills = 200;
    std::mt19937 random(20240611);
    // Delays run from 0 to 12 milliseconds, so a child can die before its first commit or in the
    // middle of a later one. The fixed seed repeats the delays, but the step being cut still
    // depends on scheduling.
    std::uniform_int_distribution<int> delayMicros(0, 12000);
    int floor = 0; // every value up to this one is known to have been committed
    for (int kill = 0; kill < kKills; ++kill) {
        int committed[2];
        ASSERT_EQ(::pipe(committed), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(committed[0]);
            commitCounterForever(save_, committed[1]);
        }
        ::close(committed[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << describeStatus(status);
        // The loop drains what the child announced and ends at end of file. That needs the
        // parent's own write end closed and the child dead; with a write end still open, read
        // would block.
        int value = 0;
        while (::read(committed[0], &value, sizeof value) == sizeof value)
            floor = std::max(floor, value);
        ::close(committed[0]);

        Reports reports;
        ProgressStore reread(save_, reports.sink());
        ASSERT_TRUE(reports.lines.empty()) << "after kill " << kill << ": " << reports.lines[0];
        // The saved value may be ahead of the announced one: a child killed after committing 42
        // but before writing it to the pipe leaves floor at 41 and 42 in the file. Being behind
        // means a committed value was lost.
        ASSERT_GE(reread.getInt("counter"), floor) << "after kill " << kill;
        floor = reread.getInt("counter"); // the next child counts on from here
    }
    EXPECT_GT(floor, 0) << "the writer never got a commit through";
    // Each reread store clears the temporary its killed child left, so 200 kills pile up no files.
    EXPECT_EQ(filesInDir(), kSaveAndLock);
}

class ProgressStoreStepKillTest : public ProgressStoreTest,
                                  public ::testing::WithParamInterface<CommitStep> {};

TEST_P(ProgressStoreStepKillTest, KillAfterAStepLeavesTheOldOrTheNewSave) {
    const CommitStep killAt = GetParam();
    {
        // The block releases the save before the fork; otherwise the child's store would be
        // refused.
        ProgressStore before(save_);
        before.setInt("counter", 1);
        ASSERT_EQ(before.commit(), std::nullopt);
    }
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ProgressStore store(save_, [](const std::string&) { ::_exit(3); });
        // SIGKILL raised inside the hook ends the child at that exact step, with no destructor or
        // cleanup run. If the step never came, the child would exit with 0 or 2 and the parent's
        // status check would fail.
        store.setTestHooks({[killAt](CommitStep step) {
            if (step == killAt) std::raise(SIGKILL);
        }});
        store.setInt("counter", 2);
        ::_exit(store.commit() ? 2 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << describeStatus(status);

    // The rename is the turning point. Before it the complete new content may already exist, but
    // under the temporary name, so the save still reads 1; from the rename on it reads 2 and the
    // temporary is gone.
    const bool renamed = killAt == CommitStep::Renamed || killAt == CommitStep::FlushedFolder;
    // Must be counted before the next store is built, because opening the save removes the
    // leftover.
    EXPECT_EQ(temporaries(), renamed ? 0u : 1u);
    Reports reports;
    ProgressStore after(save_, reports.sink());
    EXPECT_TRUE(reports.lines.empty()) << reports.lines[0];
    EXPECT_EQ(after.getInt("counter"), renamed ? 2 : 1);
    EXPECT_EQ(filesInDir(), kSaveAndLock);

    // The save must stay usable after the crash, with no hold left behind by the killed process.
    after.setInt("counter", 3);
    ASSERT_EQ(after.commit(), std::nullopt);
    EXPECT_EQ(readText(save_), "{\n  \"counter\": 3\n}\n");
}

INSTANTIATE_TEST_SUITE_P(EachStep, ProgressStoreStepKillTest,
                         ::testing::Values(CommitStep::WroteTemporary, CommitStep::FlushedTemporary,
                                           CommitStep::Renamed, CommitStep::FlushedFolder),
                         [](const ::testing::TestParamInfo<CommitStep>& step) {
                             // The returned text becomes the last part of the test's name, so each
                             // step needs its own, made of letters, digits or underscores.
                             switch (step.param) {
                             case CommitStep::WroteTemporary:
                                 return "WroteTemporary";
                             case CommitStep::FlushedTemporary:
                                 return "FlushedTemporary";
                             case CommitStep::Renamed:
                                 return "Renamed";
                             case CommitStep::FlushedFolder:
                                 return "FlushedFolder";
                             }
                             // Gives the lambda a return value for an enum value outside the
                             // listed cases.
                             return "Unknown";
                         });

} // namespace
} // namespace paddock
