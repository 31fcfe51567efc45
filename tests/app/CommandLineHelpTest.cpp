// `--help` and `--version`: the help lists every option the command line's documentation pins, and
// every option it lists is one the parser takes.
#include "app/CommandLine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <vector>

namespace paddock {
namespace {

using ::testing::HasSubstr;
using ::testing::MatchesRegex;

// The help text is checked in both directions: the documented table is looked up in the help, and
// the options found in the help are fed back to the parser. An option missing from either side
// therefore fails a test. The parse helper puts the program name in front, as argv has it, and the
// result holds either options for a run or a message with an exit code.
CommandLineResult parse(std::vector<const char*> args) {
    args.insert(args.begin(), "paddock");
    return parseCommandLine(static_cast<int>(args.size()), args.data());
}

// The options of the documented command line, with the argument each takes ("" for a flag).
const std::vector<std::pair<const char*, const char*>> kDocumented = {
    {"--headless", ""},   {"--scenes", "DIR"}, {"--scene", "NAME"}, {"--save", "FILE"},
    {"--set", "KEY=INT"}, {"--fps", "N"},      {"--frames", "N"},   {"--seconds", "S"},
    {"--input", "FILE"},  {"--seed", "N"},     {"--ads", "FILL"},   {"--ad-reward", "yes|no"},
    {"--log", "FILE"},    {"--dump", "FILE"},  {"--autoplay", ""},  {"--screenshot", "FILE"},
    {"--record", "FILE"},
};

TEST(CommandLineHelpTest, HelpListsEveryDocumentedOptionWithItsArgument) {
    for (const char* flag : {"--help", "-h"}) {
        const auto r = parse({flag});
        ASSERT_FALSE(r.options);
        // Help yields no options, as a refusal does, so the zero exit code is what sets it apart
        // from bad usage.
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_THAT(r.message, HasSubstr("paddock check-scenes [--scenes DIR]"));
        // The space is added only if there is an argument: --scenes is looked up as "--scenes
        // DIR", --headless as the bare flag.
        for (const auto& [option, argument] : kDocumented)
            EXPECT_THAT(r.message, HasSubstr(std::string(option) + (*argument ? " " : "") + argument))
                << option;
    }
    EXPECT_EQ(parse({"check-scenes", "--help"}).exitCode, 0);
}

TEST(CommandLineHelpTest, EveryOptionTheHelpListsIsAccepted) {
    const std::string help = parse({"--help"}).message;
    // A line starting "  --fps N" gives "--fps" and " N". Only the first option on a line is
    // captured, and a description set off by two or more spaces is not taken for an argument.
    const std::regex optionLine(R"(^\s+(--[a-z-]+)( [A-Z|a-z=]+)?)");
    std::istringstream lines(help);
    int seen = 0;
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (!std::regex_search(line, m, optionLine)) continue;
        const std::string option = m[1];
        // These two return a message and no options, so the check below would fail for them.
        if (option == "--help" || option == "--version") continue;
        ++seen;
        std::vector<const char*> args{option.c_str()};
        // "1" serves as a number, a name or a list; the options named here need a form of their
        // own. The string must outlive the parse call, because args holds only pointers.
        const std::string value = option == "--set"         ? "k=1"
                                  : option == "--ad-reward" ? "yes"
                                  : option == "--window"    ? "800x600"
                                                            : "1";
        if (m[2].matched) args.push_back(value.c_str());
        if (option == "--screenshot") args.insert(args.end(), {"--frames", "1"}); // which frame to keep
        const auto r = parse(args);
        EXPECT_TRUE(r.options) << option << ": " << r.message;
    }
    // Without this bound the test would pass if the pattern matched nothing. The table has 17
    // entries, so at least 16 lines must be seen.
    EXPECT_GE(seen, static_cast<int>(kDocumented.size()) - 1); // --frames and --seconds share a line
}

TEST(CommandLineHelpTest, VersionIsOneLine) {
    const auto r = parse({"--version"});
    ASSERT_FALSE(r.options);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.message, versionText());
    // MatchesRegex must match the whole text, so a trailing newline or extra words would fail.
    EXPECT_THAT(r.message, MatchesRegex("paddock [0-9]+\\.[0-9]+\\.[0-9]+"));
}

} // namespace
} // namespace paddock
