// The command line: good options reach the run, bad usage is refused with status 2 and a message.
#include "app/CommandLine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace paddock {
namespace {

using ::testing::HasSubstr;

// The vector is taken by value so the program name can go in front of the caller's list. A command
// line carries it as the first entry, so parse({}) still passes a count of 1. No null pointer
// follows the last entry, so the count alone bounds the array.
CommandLineResult parse(std::vector<const char*> args) {
    args.insert(args.begin(), "paddock");
    return parseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLineTest, ReadsEveryOption) {
    const auto r =
        parse({"--headless",  "--scenes", "/s",     "--scene",      "main_scene", "--save", "/p.json",
               "--set",       "key=3",    "--set",  "openlevel=-1", "--fps",      "30",     "--frames",
               "100",         "--input",  "in.txt", "--seed",       "7",          "--ads",  "2,3",
               "--ad-reward", "no",       "--log",  "l.txt",        "--dump",     "d.json", "--autoplay"});
    // Stops the test on a refusal, printing the parser's own message, because the next line
    // dereferences the result.
    ASSERT_TRUE(r.options) << r.message;
    const RunOptions& o = *r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.scenes, "/s");
    EXPECT_EQ(o.scene, "main_scene");
    EXPECT_EQ(o.save, "/p.json");
    // Each --set adds one pair in command-line order, split at the equals sign: "openlevel=-1"
    // becomes the name openlevel and the value -1, so a minus sign is part of the value.
    EXPECT_EQ(o.presets, (std::vector<std::pair<std::string, int>>{{"key", 3}, {"openlevel", -1}}));
    EXPECT_EQ(o.fps, 30);
    EXPECT_EQ(o.frames, 100);
    // Must stay unset, because --frames was given and the two ways of limiting a run exclude each
    // other.
    EXPECT_FALSE(o.seconds);
    EXPECT_EQ(o.seed, 7u);
    // The list "2,3" is compared as a set, so the order in which the numbers were typed plays no
    // part.
    EXPECT_EQ(o.rewardedFill, (std::set<int>{2, 3}));
    EXPECT_FALSE(o.rewardWatched);
    EXPECT_TRUE(o.autoplay);
    EXPECT_FALSE(o.checkScenes);
}

TEST(CommandLineTest, DefaultsPlayFromTheMenu) {
    const auto r = parse({});
    ASSERT_TRUE(r.options);
    EXPECT_EQ(r.options->scene, "Menu");
    EXPECT_EQ(r.options->fps, 60);
    EXPECT_EQ(r.options->seed, 1u);
    EXPECT_TRUE(r.options->rewardedFill.empty());
    EXPECT_TRUE(r.options->rewardWatched);
    // Only checks that some path is filled in, which keeps the test independent of the machine's
    // folders.
    EXPECT_FALSE(r.options->save.empty());
}

// The bare word check-scenes selects another mode and still accepts --scenes after it. Other bare
// words are refused, as the "stray" row in the next test shows.
TEST(CommandLineTest, CheckScenesTakesAFolder) {
    const auto r = parse({"check-scenes", "--scenes", "/x"});
    ASSERT_TRUE(r.options);
    EXPECT_TRUE(r.options->checkScenes);
    EXPECT_EQ(r.options->scenes, "/x");
}

TEST(CommandLineTest, BadUsageIsRefusedWithOneLineNamingWhatIsWrong) {
    // Has to outlive the table below, which keeps only the pointer from c_str().
    const std::string longName(5000, 'n');
    // Each row pairs arguments with a fragment the message must contain. Some numbers catch silent
    // conversion: 9007199254740993 is 2^53 + 1, which a double cannot hold, and 4294968576 is 2^32
    // + 1280, which would pass as 1280 if cut to 32 bits. The text around the byte ff is split
    // into two literals because the e of "ey" would otherwise be read as another hex digit.
    const std::vector<std::pair<std::vector<const char*>, std::string>> cases = {
        {{"--bogus"}, "--bogus"},
        {{"--frames", "10", "--seconds", "2"}, "excludes"},
        {{"--fps", "0"}, "--fps: expected a whole number from 1 to 10000, found \"0\""},
        {{"--fps", "1e2"}, "--fps: expected a whole number"},
        {{"--fps", "0x10"}, "--fps: expected a whole number"},
        {{"--frames", "-1"}, "--frames: expected a whole number from 0 to 1000000000"},
        {{"--frames", "9007199254740993"}, "--frames: expected a whole number"},
        {{"--frames", "+5"}, "--frames: expected a whole number"},
        {{"--frames", ""}, "--frames: expected a whole number"},
        {{"--seconds", "nan"},
         "--seconds: expected a plain decimal number from 0 to 16000000, found \"nan\""},
        {{"--seconds", "inf"}, "--seconds: expected a plain decimal number"},
        {{"--seconds", "1e308"}, "--seconds: expected a plain decimal number"},
        {{"--seconds", "99999999"}, "--seconds: expected a plain decimal number"},
        {{"--seconds", "-0.5"}, "--seconds: expected a plain decimal number"},
        {{"--seconds", "1.2.3"}, "--seconds: expected a plain decimal number"},
        {{"--seed", "-3"}, "--seed: expected a whole number"},
        {{"--seed", "12345678901234567890123"}, "--seed: expected a whole number"},
        {{"--set", "key"}, "--set: expected KEY=INT, found \"key\""},
        {{"--set", "key=x"}, "--set: expected KEY=INT"},
        {{"--set", "key=99999999999"}, "--set: expected KEY=INT"},
        {{"--set", "key=1e3"}, "--set: expected KEY=INT"},
        {{"--set", "=3"}, "--set: expected KEY=INT"},
        {{"--set", "k\x1b[2Jey=3"}, "--set: expected KEY=INT, found \"k\\u001b[2Jey=3\""},
        {{"--set", "k\xff"
                   "ey=3"},
         "found \"k\\xffey=3\""},
        {{"--scene", ""}, "--scene: expected a name, found \"\""},
        {{"--scenes", ""}, "--scenes: expected a name"},
        {{"--save", ""}, "--save: expected a name"},
        {{"--input", ""}, "--input: expected a name"},
        {{"--log", ""}, "--log: expected a name"},
        {{"--dump", ""}, "--dump: expected a name"},
        {{"check-scenes", "--scenes", ""}, "--scenes: expected a name"},
        {{"--ads", "5"}, "--ads: expected none, all or a list"},
        {{"--ads", "\x1b]0;title\x07"}, "found \"\\u001b]0;title\\u0007\""},
        {{"--ad-reward", "maybe"}, "--ad-reward"},
        {{"--seed"}, "--seed"},
        {{"--fps", ""}, "--fps: expected a whole number"},
        {{"--window", ""}, "--window: expected a size like 1280x720"},
        {{"--window", "4294968576x720"}, "--window: expected a size like 1280x720"},
        {{"--window", "1280x720x3"}, "--window: expected a size like 1280x720"},
        {{"--window", "1280"}, "--window: expected a size like 1280x720"},
        {{"--headless", "--screenshot", "a.png", "--frames", "1"}, "--headless excludes --screenshot"},
        {{"--headless", "--record", "a.txt"}, "--headless excludes --record"},
        {{"--headless", "--events", "a.txt"}, "--headless excludes --events"},
        {{"--headless", "--window", "800x600"}, "--headless excludes --window"},
        {{"--headless", "--mute"}, "--headless excludes --mute"},
        {{"stray"}, "stray"},
        {{"--scene", "Menu", longName.c_str()}, "nnnnnnnn..."},
    };
    // Every refusal is held to the same form, whatever its cause, and the expected fragment labels
    // the failing row.
    for (const auto& [args, message] : cases) {
        const auto r = parse(args);
        EXPECT_FALSE(r.options) << message;
        EXPECT_EQ(r.exitCode, 2) << message;
        EXPECT_THAT(r.message, HasSubstr(message));
        EXPECT_THAT(r.message, HasSubstr("paddock --help shows the usage"));
        EXPECT_EQ(r.message.find('\n'), std::string::npos) << "one line: " << r.message;
        // The row with 5000 letters n can only meet this limit if the echoed value is shortened.
        EXPECT_LT(r.message.size(), 400u) << "long values are cut";
        EXPECT_EQ(r.message.find('\x1b'), std::string::npos) << "control bytes are escaped";
    }
}

// The limits themselves are inside the accepted ranges: 10000 for --fps, 16000000 for --seconds,
// 1000000000 for --frames and 0 for --seed.
TEST(CommandLineTest, PlainDecimalValuesAtTheirBoundsAreTaken) {
    const auto r = parse({"--fps", "10000", "--seconds", "16000000", "--seed", "0"});
    ASSERT_TRUE(r.options) << r.message;
    EXPECT_EQ(r.options->fps, 10000);
    EXPECT_EQ(r.options->seconds, 16000000.0);
    // A decimal may start with its point. Exact comparison is fine, since 0.5 has an exact binary
    // form.
    EXPECT_EQ(parse({"--seconds", ".5"}).options->seconds, 0.5);
    EXPECT_EQ(parse({"--frames", "1000000000"}).options->frames, 1000000000);
    // The lowest int has no positive counterpart, so a parser that read 2147483648 first and
    // negated it afterwards would overflow an int.
    EXPECT_EQ(parse({"--set", "k=-2147483648"}).options->presets[0].second, INT32_MIN);
}

} // namespace
} // namespace paddock
