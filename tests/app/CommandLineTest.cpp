// The command line: good options reach the run, bad usage is refused with status 2 and a message.
#include "app/CommandLine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace paddock {
namespace {

using ::testing::HasSubstr;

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
    ASSERT_TRUE(r.options) << r.message;
    const RunOptions& o = *r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.scenes, "/s");
    EXPECT_EQ(o.scene, "main_scene");
    EXPECT_EQ(o.save, "/p.json");
    EXPECT_EQ(o.presets, (std::vector<std::pair<std::string, int>>{{"key", 3}, {"openlevel", -1}}));
    EXPECT_EQ(o.fps, 30);
    EXPECT_EQ(o.frames, 100);
    EXPECT_FALSE(o.seconds);
    EXPECT_EQ(o.seed, 7u);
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
    EXPECT_FALSE(r.options->save.empty());
}

TEST(CommandLineTest, CheckScenesTakesAFolder) {
    const auto r = parse({"check-scenes", "--scenes", "/x"});
    ASSERT_TRUE(r.options);
    EXPECT_TRUE(r.options->checkScenes);
    EXPECT_EQ(r.options->scenes, "/x");
}

TEST(CommandLineTest, BadUsageIsRefusedWithWhatIsWrongAndTheUsageLine) {
    const std::vector<std::pair<std::vector<const char*>, const char*>> cases = {
        {{"--bogus"}, "--bogus"},
        {{"--frames", "10", "--seconds", "2"}, "excludes"},
        {{"--fps", "0"}, "--fps"},
        {{"--frames", "-1"}, "--frames"},
        {{"--set", "key"}, "--set: expected KEY=INT, found \"key\""},
        {{"--set", "key=x"}, "--set: expected KEY=INT"},
        {{"--set", "key=99999999999"}, "--set: expected KEY=INT"},
        {{"--ads", "5"}, "--ads: expected none, all or a list"},
        {{"--ad-reward", "maybe"}, "--ad-reward"},
        {{"--seed"}, "--seed"},
        {{"stray"}, "stray"},
    };
    for (const auto& [args, message] : cases) {
        const auto r = parse(args);
        EXPECT_FALSE(r.options) << message;
        EXPECT_EQ(r.exitCode, 2) << message;
        EXPECT_THAT(r.message, HasSubstr(message));
        EXPECT_THAT(r.message, HasSubstr("usage: paddock"));
    }
}

} // namespace
} // namespace paddock
