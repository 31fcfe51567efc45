// The platform sample scene through the real executable: its trigger volume, timed sequence and button,
// the exit statuses of a run, and the same dump for the same run.
#include "support/Harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

namespace paddock::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(PlatformSampleTest, TriggerSequenceAndButtonWork) {
    TempDir dir;
    const auto input = dir.write("in.txt", "1 move /Walker 0 0 0\n"
                                           "2 move /Walker 6 0 0\n"
                                           "2.5 click /Canvas/Restart\n");
    const RunResult r =
        runPaddock({"--scene", "platform_sample", "--seconds", "3.5", "--input", input.string()});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    // ElementsAre wants exactly these two entries in this order, so a second enter or a missing
    // leave fails too. The moves at 1 s and 2 s, to the origin and then to x = 6, cause one each.
    EXPECT_THAT(r.dump["log"], ElementsAre("enter Walker", "leave Walker"));
    // Restarted at 2.5 s with a 0.5 s interval: one tick by 3.0 s, the second not yet at 3.5 s.
    EXPECT_EQ((*r.component("/Ticker", "SampleTicker"))["ticks"], 1);
    EXPECT_EQ((*r.component("/Canvas/Count", "Text"))["text"], "tick 1");
    // The run sets no frame rate, so the count also pins the default: 3.5 s at 60 frames a second
    // is 210.
    EXPECT_EQ(r.dump["frame"], 210);
    EXPECT_EQ(r.dump["loads"], Json::array({"platform_sample"}));
}

TEST(PlatformSampleTest, SameScenesInputAndSeedWriteTheSameDump) {
    TempDir dir;
    const auto input = dir.write("in.txt", "1 move /Walker 0 0 0\n2 click /Canvas/Restart\n");
    auto run = [&] {
        return runPaddock({"--scene", "platform_sample", "--seconds", "3", "--seed", "42", "--input",
                           input.string()})
            .dump;
    };
    const Json first = run();
    // Two null dumps would compare equal, so the first run has to have produced one before the
    // comparison below proves anything.
    ASSERT_FALSE(first.is_null());
    EXPECT_EQ(first, run());
}

TEST(PlatformSampleTest, ExitStatusesNameWhatIsWrong) {
    TempDir dir;
    const auto badInput = dir.write("bad.txt", "1 click /Canvas/Restart\n2 wobble\n");
    const auto missing = dir.write("missing.txt", "0.5 click /Nowhere\n");
    // Well-formed JSON with a number as the name, so the scene is refused for its content and not
    // for its syntax.
    dir.write("scenes/Menu.json", "{ \"scene\": \"Menu\", \"objects\": [ { \"name\": 3 } ] }");
    const auto blocker = dir.write("file", "");

    // Ten frames end long before the 1 s and 2 s of the script's lines, so the unknown action must
    // be reported without its time ever coming.
    RunResult r = runPaddock({"--scene", "platform_sample", "--frames", "10", "--input", badInput.string()});
    EXPECT_EQ(r.exitCode, 4);
    EXPECT_THAT(r.errors, HasSubstr("bad.txt:2: unknown action \"wobble\""));

    // Sixty frames are one second at the default rate, enough for the click at 0.5 s to come due.
    r = runPaddock({"--scene", "platform_sample", "--frames", "60", "--input", missing.string()});
    EXPECT_EQ(r.exitCode, 4);
    EXPECT_THAT(r.errors, HasSubstr("missing.txt:1: no object at the path \"/Nowhere\""));

    r = runPaddock({"--scenes", (dir.path() / "scenes").string(), "--frames", "1"});
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_THAT(r.errors, HasSubstr("Menu.json"));

    r = runPaddock({"--scene", "no/such", "--frames", "1"});
    EXPECT_EQ(r.exitCode, 3);

    // The save's folder is a plain file: the first write fails.
    r = runPaddock({"--scene", "platform_sample", "--frames", "2", "--set", "score=5", "--save",
                    (blocker / "save.json").string()});
    EXPECT_EQ(r.exitCode, 5);
    EXPECT_THAT(r.errors, HasSubstr("save.json"));
}

TEST(PlatformSampleTest, PresetsReachTheStoreAndTheSaveFile) {
    TempDir dir;
    const auto save = dir.path() / "progress.json";
    const RunResult r = runPaddock({"--scene", "platform_sample", "--frames", "1", "--set", "score=250",
                                    "--set", "key=2", "--save", save.string()});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    // The whole store is compared, so an extra key fails the test, and so does a preset kept as
    // the text "250" instead of a number. The braces build an object because each inner pair
    // starts with a string.
    EXPECT_EQ(r.dump["store"], Json({{"key", 2}, {"score", 250}}));
    std::ifstream in(save);
    EXPECT_EQ(Json::parse(in), Json({{"key", 2}, {"score", 250}}));
}

} // namespace
} // namespace paddock::test
