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
#include <random>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace paddock {
namespace {
namespace fs = std::filesystem;
using CommitStep = ProgressStore::CommitStep;

struct Reports {
    std::vector<std::string> lines;
    std::function<void(const std::string&)> sink() {
        return [this](const std::string& line) { lines.push_back(line); };
    }
};

std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeText(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

std::string quoted(const fs::path& path) {
    return '"' + path.string() + '"';
}

fs::path withSuffix(fs::path path, const std::string& suffix) {
    path += suffix;
    return path;
}

class ProgressStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "paddock-progress-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        save_ = dir_ / "save.json";
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    std::vector<std::string> filesInDir() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir_;
    fs::path save_;
};

TEST_F(ProgressStoreTest, ValuesSurviveIntoANewStoreAsSortedPrettyJson) {
    {
        ProgressStore store(save_);
        store.setInt("score", 100);
        store.setInt("openlevel", 2);
        store.setInt("key", 1);
        store.setInt("Horses Bella", -3);
        store.setInt("max", INT_MAX);
        store.setInt("min", INT_MIN);
        EXPECT_EQ(store.commit(), std::nullopt);
    }
    EXPECT_EQ(readText(save_), "{\n"
                               "  \"Horses Bella\": -3,\n"
                               "  \"key\": 1,\n"
                               "  \"max\": 2147483647,\n"
                               "  \"min\": -2147483648,\n"
                               "  \"openlevel\": 2,\n"
                               "  \"score\": 100\n"
                               "}\n");
    EXPECT_EQ(filesInDir(), std::vector<std::string>{"save.json"}) << "no temporary left behind";

    Reports reports;
    ProgressStore reread(save_, reports.sink());
    EXPECT_TRUE(reports.lines.empty());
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

    fs::remove(store.file());
    EXPECT_EQ(store.commit(), std::nullopt);
    store.setInt("score", 5); // same value: no change
    EXPECT_EQ(store.commit(), std::nullopt);
    EXPECT_FALSE(fs::exists(store.file()));

    store.setInt("score", 6);
    EXPECT_EQ(store.commit(), std::nullopt);
    EXPECT_EQ(ProgressStore(store.file()).getInt("score"), 6);
}

TEST_F(ProgressStoreTest, MemoryOnlyStoreKeepsValuesAndWritesNothing) {
    ProgressStore store({});
    store.setInt("score", 9);
    EXPECT_EQ(store.commit(), std::nullopt);
    EXPECT_EQ(store.getInt("score"), 9);
    EXPECT_TRUE(filesInDir().empty());
}

TEST_F(ProgressStoreTest, DamagedSaveIsMovedAsideReportedAndReplacedByDefaults) {
    struct Case {
        std::string content;
        std::string problem;
    };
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
    };
    const fs::path aside = withSuffix(save_, ".damaged");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "content: " << c.content);
        writeText(save_, c.content);

        Reports reports;
        ProgressStore store(save_, reports.sink());
        ASSERT_EQ(reports.lines.size(), 1u);
        const std::string& line = reports.lines[0];
        EXPECT_NE(line.find(quoted(save_)), std::string::npos) << line;
        EXPECT_NE(line.find(c.problem), std::string::npos) << line;
        EXPECT_NE(line.find("moved it to " + quoted(aside)), std::string::npos) << line;
        EXPECT_TRUE(std::all_of(line.begin(), line.end(), [](char ch) { return ch >= 0x20 || ch < 0; }))
            << line;

        EXPECT_TRUE(store.values().empty());
        EXPECT_FALSE(fs::exists(save_));
        EXPECT_EQ(readText(aside), c.content) << "kept byte for byte";

        ASSERT_EQ(store.commit(), std::nullopt) << "a fresh save replaces the damaged one";
        Reports again;
        ProgressStore fresh(save_, again.sink());
        EXPECT_TRUE(again.lines.empty());
        EXPECT_TRUE(fresh.values().empty());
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

TEST_F(ProgressStoreTest, StaleTemporaryIsIgnoredAndCleaned) {
    writeText(save_, "{\"score\": 5}");
    writeText(withSuffix(save_, ".tmp"), "{\"score\": 6"); // a commit cut short

    Reports reports;
    ProgressStore store(save_, reports.sink());
    EXPECT_TRUE(reports.lines.empty());
    EXPECT_EQ(store.getInt("score"), 5);
    EXPECT_EQ(filesInDir(), std::vector<std::string>{"save.json"});
}

TEST_F(ProgressStoreTest, CommitReportsAFileThatCannotBeWritten) {
    writeText(dir_ / "blocker", "a file where the save folder should be");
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
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_NE(reports.lines[0].find("not a regular file"), std::string::npos) << reports.lines[0];
    onFolder.setInt("score", 1);
    error = onFolder.commit();
    ASSERT_TRUE(error);
    EXPECT_NE(error->find(quoted(save_)), std::string::npos) << *error;
    EXPECT_EQ(readText(save_ / "keep"), "not ours") << "a folder in the way is left alone";
    EXPECT_FALSE(fs::exists(withSuffix(save_, ".tmp")));
}

TEST_F(ProgressStoreTest, CommitPassesEachStepInOrder) {
    ProgressStore store(save_);
    std::vector<CommitStep> steps;
    store.setTestHooks({[&](CommitStep step) { steps.push_back(step); }});
    store.setInt("score", 1);
    ASSERT_EQ(store.commit(), std::nullopt);
    EXPECT_EQ(steps, (std::vector<CommitStep>{CommitStep::WroteTemporary, CommitStep::FlushedTemporary,
                                              CommitStep::Renamed, CommitStep::FlushedFolder}));
}

// Child side of the crash tests: never returns, and exits with a status naming what went wrong.
[[noreturn]] void commitCounterForever(const fs::path& save, int committedPipe) {
    ProgressStore store(save, [](const std::string&) { ::_exit(3); });
    int value = store.getInt("counter");
    for (;;) {
        store.setInt("counter", ++value);
        if (store.commit()) ::_exit(2);
        // Tell the parent this value is on disk. Pipe writes this small are all-or-nothing.
        if (::write(committedPipe, &value, sizeof value) != sizeof value) ::_exit(4);
    }
}

std::string describeStatus(int status) {
    if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
    if (WIFEXITED(status)) return "exited with " + std::to_string(WEXITSTATUS(status));
    return "stopped";
}

TEST_F(ProgressStoreTest, KillingTheWriterAtRandomMomentsNeverLosesACommittedValue) {
    constexpr int kKills = 200;
    std::mt19937 random(20240611);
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
        int value = 0;
        while (::read(committed[0], &value, sizeof value) == sizeof value)
            floor = std::max(floor, value);
        ::close(committed[0]);

        Reports reports;
        ProgressStore reread(save_, reports.sink());
        ASSERT_TRUE(reports.lines.empty()) << "after kill " << kill << ": " << reports.lines[0];
        ASSERT_GE(reread.getInt("counter"), floor) << "after kill " << kill;
        floor = reread.getInt("counter"); // the next child counts on from here
    }
    EXPECT_GT(floor, 0) << "the writer never got a commit through";
    EXPECT_EQ(filesInDir(), std::vector<std::string>{"save.json"});
}

class ProgressStoreStepKillTest : public ProgressStoreTest,
                                  public ::testing::WithParamInterface<CommitStep> {};

TEST_P(ProgressStoreStepKillTest, KillAfterAStepLeavesTheOldOrTheNewSave) {
    const CommitStep killAt = GetParam();
    {
        ProgressStore before(save_);
        before.setInt("counter", 1);
        ASSERT_EQ(before.commit(), std::nullopt);
    }
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ProgressStore store(save_, [](const std::string&) { ::_exit(3); });
        store.setTestHooks({[killAt](CommitStep step) {
            if (step == killAt) std::raise(SIGKILL);
        }});
        store.setInt("counter", 2);
        ::_exit(store.commit() ? 2 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << describeStatus(status);

    const bool renamed = killAt == CommitStep::Renamed || killAt == CommitStep::FlushedFolder;
    EXPECT_EQ(fs::exists(withSuffix(save_, ".tmp")), !renamed);
    Reports reports;
    ProgressStore after(save_, reports.sink());
    EXPECT_TRUE(reports.lines.empty()) << reports.lines[0];
    EXPECT_EQ(after.getInt("counter"), renamed ? 2 : 1);
    EXPECT_EQ(filesInDir(), std::vector<std::string>{"save.json"});

    after.setInt("counter", 3);
    ASSERT_EQ(after.commit(), std::nullopt);
    EXPECT_EQ(ProgressStore(save_).getInt("counter"), 3);
}

INSTANTIATE_TEST_SUITE_P(EachStep, ProgressStoreStepKillTest,
                         ::testing::Values(CommitStep::WroteTemporary, CommitStep::FlushedTemporary,
                                           CommitStep::Renamed, CommitStep::FlushedFolder),
                         [](const ::testing::TestParamInfo<CommitStep>& step) {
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
                             return "Unknown";
                         });

} // namespace
} // namespace paddock
