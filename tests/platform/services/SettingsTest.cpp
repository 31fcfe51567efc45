// The settings file: values read and checked, a missing or broken file gives the defaults with one log
// line, and saving never loses a line the player wrote.
#include "platform/services/Settings.h"

#include "support/Harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>

namespace paddock {
namespace {

using test::TempDir;
using ::testing::HasSubstr;

// Small settings files are written to a temporary folder, read through load(), and judged by the
// values the Settings object holds and the lines it logged meanwhile. Setters change the values in
// memory, and save() then brings the file up to date, returning nothing on success and an error
// text when it refuses. readAll() fetches the file's text afterwards, so a test can compare it
// with what stood there before. Many of the tests then load the file again to see that what was
// saved can be read back.
struct Loaded {
    Settings settings;
    std::vector<std::string> log;
};

Loaded load(const std::filesystem::path& file) {
    Loaded l;
    // Reports arrive while the constructor runs, so l and its log must exist first; that is why
    // the settings are assigned into l here and not built along with it.
    l.settings = Settings(file, [&](const std::string& line) { l.log.push_back(line); });
    return l;
}

std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(SettingsTest, ReadsEveryValueWithSpacesAndComments) {
    TempDir dir;
    const auto file = dir.write("settings.conf", "# mine\n"
                                                 "  store_link =  https://example.org/paddock  \n"
                                                 "volume=35   # quiet\n"
                                                 "\n"
                                                 "mute = true\n");
    // Spaces around names and values are dropped and a # after a value starts a comment, so
    // "volume=35   # quiet" reads as 35. The // inside the link is part of its value.
    const Loaded l = load(file);
    EXPECT_TRUE(l.log.empty()) << l.log.front();
    EXPECT_EQ(l.settings.storeLink(), "https://example.org/paddock");
    EXPECT_EQ(l.settings.volume(), 35);
    EXPECT_TRUE(l.settings.mute());
}

TEST(SettingsTest, MissingOrBrokenFilesGiveTheDefaultsWithOneLogLine) {
    struct Case {
        std::optional<std::string> text; // none: no file
        const char* logged;
        int volume;
    };
    // Two bad lines still make one log line: "just words" is quoted and "mute = 3" is counted as
    // "(and 1 more)". A good line beside a bad one counts, so volume 20 survives the ftp link. The
    // last text needs its length of 14 spelled out, or the string would end at the NUL.
    const Case cases[] = {
        {std::nullopt, "no file at", Settings::kDefaultVolume},
        {"volume = loud\n", "settings.conf:1: volume must be a whole number from 0 to 100, found \"loud\"",
         Settings::kDefaultVolume},
        {"volume = 101\n", "volume must be", Settings::kDefaultVolume},
        {"volume = 20\nstore_link = ftp://x\n", "settings.conf:2: store_link must be an http or https link",
         20},
        {"store_link = javascript:alert(1)\n", "store_link must be", Settings::kDefaultVolume},
        {"mute = yes\n", "mute must be true or false", Settings::kDefaultVolume},
        {"volum = 20\n", "unknown setting \"volum\"", Settings::kDefaultVolume},
        {"just words\nmute = 3\n", "expected name = value, found \"just words\" (and 1 more)",
         Settings::kDefaultVolume},
        {std::string("mute = false\0\n", 14), "NUL byte", Settings::kDefaultVolume},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const auto file = dir.path() / "settings.conf";
        // Binary mode keeps the line ends and the NUL byte as given. The temporary stream closes
        // at the end of this statement, so the text is on disk before load() opens it.
        if (c.text) std::ofstream(file, std::ios::binary) << *c.text;
        const Loaded l = load(file);
        // Must stop the test on failure, since the checks below index the first log line.
        ASSERT_EQ(l.log.size(), 1u) << c.text.value_or("no file");
        EXPECT_THAT(l.log[0], HasSubstr(c.logged));
        EXPECT_THAT(l.log[0], HasSubstr("defaults"));
        EXPECT_EQ(l.settings.volume(), c.volume) << l.log[0];
        EXPECT_EQ(l.settings.storeLink(), Settings::kDefaultStoreLink);
    }
}

TEST(SettingsTest, AFileTooLargeOrNotAFileIsNotRead) {
    TempDir dir;
    // One byte over the limit. The content is a single comment line, so size is the one thing to
    // object to.
    const auto big = dir.write("big.conf", std::string(Settings::kLargestFile + 1, '#'));
    EXPECT_THAT(load(big).log.at(0), HasSubstr("larger than"));
    EXPECT_THAT(load(dir.path()).log.at(0), HasSubstr("is not a file"));
    Loaded folder = load(dir.path());
    EXPECT_TRUE(folder.settings.save().has_value()); // never written over
}

TEST(SettingsTest, SavingChangesOnlyTheChangedValuesAndKeepsThePlayersLines) {
    TempDir dir;
    const auto file =
        dir.write("settings.conf", "# my comment\nvolume = 35 # quiet\n\nstore_link = https://a.example/x\n");
    Loaded l = load(file);
    l.settings.setMute(true);
    l.settings.setVolume(140); // kept within 0..100
    // The result is an optional error text, so false means the save worked.
    ASSERT_FALSE(l.settings.save());
    // Volume 140 became 100 in its own line, with the comment after it kept; mute had no line, so
    // one is added at the end.
    EXPECT_EQ(readAll(file),
              "# my comment\nvolume = 100 # quiet\n\nstore_link = https://a.example/x\nmute = true\n");
    // Saved twice, still the same lines.
    ASSERT_FALSE(l.settings.save());
    const Loaded again = load(file);
    EXPECT_TRUE(again.log.empty());
    EXPECT_EQ(again.settings.volume(), 100);
    EXPECT_TRUE(again.settings.mute());
    EXPECT_EQ(again.settings.storeLink(), "https://a.example/x");
}

TEST(SettingsTest, TheFirstSaveCreatesTheFolderAndADocumentedFile) {
    TempDir dir;
    // Neither folder exists yet. A missing file is logged like a broken one, but it does not stop
    // a later save.
    const auto file = dir.path() / "config" / "paddock" / "settings.conf";
    Loaded l = load(file);
    l.settings.setVolume(10);
    ASSERT_FALSE(l.settings.save());
    const std::string text = readAll(file);
    EXPECT_THAT(text, HasSubstr("# Paddock settings"));
    EXPECT_THAT(text, HasSubstr("volume = 10\n"));
    EXPECT_THAT(text, HasSubstr(std::string("store_link = ") + Settings::kDefaultStoreLink + "\n"));
    // An empty log shows that the file save() wrote obeys the reader's own rules.
    EXPECT_TRUE(load(file).log.empty());
}

TEST(SettingsTest, ABrokenFileIsNeverWrittenOver) {
    TempDir dir;
    const std::string text = "volume = 20\nmute = perhaps\n";
    const auto file = dir.write("settings.conf", text);
    Loaded l = load(file);
    EXPECT_EQ(l.settings.volume(), 20); // what could be read stands
    l.settings.setMute(true);
    // The bad mute line was found at loading, and it blocks saving even though mute has since been
    // given a valid value.
    const auto error = l.settings.save();
    ASSERT_TRUE(error);
    EXPECT_THAT(*error, HasSubstr("left as it is"));
    EXPECT_EQ(readAll(file), text);
    EXPECT_TRUE(l.settings.mute()); // the change holds for this run
}

} // namespace
} // namespace paddock
