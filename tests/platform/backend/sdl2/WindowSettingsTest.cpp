// The window's ties to the player's settings and the desktop: the sound keys change the volume and mute
// in the settings file, which the next start reads back, and the rate button opens the settings' store
// page with the desktop's opener (here a script that writes down its argument), which a headless run
// never starts.
#include "support/Harness.h"
#include "support/WindowRun.h"

#include "support/ScopedEnv.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <thread>

namespace paddock {
namespace {

using test::ScopedEnv;

// Runs the program with a settings file of the test's own and checks what is left on disk
// afterwards, as well as the dumped state. The sound key tests go through runProbe, which sends
// key events to the probe scene in a window. The rate test runs the menu both in a window and
// headless, and puts a small script in place of the desktop's opener so that the address it
// receives can be read from a file. Files are compared as whole texts, so spacing and line order
// count.
std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The settings path is passed in and not made here, so several runs can share one file, each
// finding what the last one left.
test::RunResult runProbe(const test::TempDir& dir, const std::filesystem::path& settings,
                         const std::string& events) {
    return test::runPaddockWindow({"--scenes", (test::fixtures() / "window").string(), "--scene",
                                   "window_probe", "--frames", "8", "--settings", settings.string(),
                                   "--events", dir.write("events.txt", events).string()});
}

TEST(WindowSettingsTest, SoundKeysAreSavedAndReadBackAtTheNextStart) {
    PADDOCK_NEEDS_WINDOW();
    test::TempDir dir;
    // The file has no store link and has extra spaces before the second note: the first save is
    // expected to add the link at the end and close the gap to one space.
    const auto settings =
        dir.write("settings.conf", "# my own note\nvolume = 60   # quiet evenings\nmute = false\n");
    // The steps are a chain and their order matters. The volume goes 60 to 50, then by two presses
    // of 10 to 70, and then stays, and each expected text is the next step's starting file.
    const struct {
        const char* events;
        const char* expected;
        const char* what;
    } steps[] = {
        {"f2 keydown Minus\nf3 keyup Minus\nf4 keydown M\nf5 keyup M\n",
         "# my own note\nvolume = 50 # quiet evenings\nmute = true\nstore_link = "
         "https://play.google.com/store/apps/details?id=com.paddock.horsecare\n",
         "down a step, then muted; the player's lines kept"},
        {"f2 keydown Equals\nf3 keyup Equals\nf4 keydown Equals\nf5 keyup Equals\n",
         "# my own note\nvolume = 70 # quiet evenings\nmute = false\nstore_link = "
         "https://play.google.com/store/apps/details?id=com.paddock.horsecare\n",
         "the next start went on from 50; a volume key unmutes"},
        {"f2 keydown W\nf4 keyup W\n",
         "# my own note\nvolume = 70 # quiet evenings\nmute = false\nstore_link = "
         "https://play.google.com/store/apps/details?id=com.paddock.horsecare\n",
         "no sound key, nothing changes"},
    };
    for (const auto& step : steps) {
        const auto run = runProbe(dir, settings, step.events);
        // Stops the test at a failed run, since the later steps would start from the wrong file.
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        EXPECT_EQ(readText(settings), step.expected) << step.what;
    }
}

TEST(WindowSettingsTest, ABrokenSettingsFileIsNotWrittenOverByASoundKey) {
    PADDOCK_NEEDS_WINDOW();
    test::TempDir dir;
    // The key is known but its value is not a number, so the file as a whole counts as unreadable.
    const std::string broken = "volume = loud\n";
    const auto settings = dir.write("settings.conf", broken);
    const auto run = runProbe(dir, settings, "f2 keydown M\nf3 keyup M\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(readText(settings), broken);
    // The log holds other lines too, so it is enough that one of them carries the message.
    bool said = false;
    for (const auto& line : run.dump["log"])
        said = said ||
               line.get<std::string>().find("could not be read, so it is left as it is") != std::string::npos;
    EXPECT_TRUE(said) << run.dump["log"];
}

TEST(WindowSettingsTest, RateOpensTheStorePageWithTheDesktopsOpenerOnlyInTheWindow) {
    PADDOCK_NEEDS_WINDOW();
    // The question mark and ampersand mean something to a shell, so the address arrives whole only
    // if it is passed on as a single plain argument.
    const std::string link = "https://example.org/paddock?from=window&x=1";
    for (const bool windowed : {true, false}) {
        test::TempDir dir;
        const auto opened = dir.path() / "opened.txt";
        // The script writes to a .part file and then renames it, so once opened.txt exists it is
        // complete and the wait below cannot read half a line.
        const auto opener =
            dir.write("opener.sh", "#!/bin/sh\nprintf '%s\\n' \"$1\" > " + opened.string() + ".part && mv " +
                                       opened.string() + ".part " + opened.string() + "\n");
        // The script is started as a program, so its owner needs the right to execute it.
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
        // Set for both kinds of run, so a headless run that did start the opener would be able to
        // leave the file as well.
        const ScopedEnv env("PADDOCK_URL_OPENER", opener.string());
        const std::vector<std::string> args = {
            "--scene", "Menu",       "--frames",
            "8",       "--settings", dir.write("settings.conf", "store_link = " + link + "\n").string()};
        test::RunResult run;
        if (windowed) {
            std::vector<std::string> all = args;
            // The window gets a tap through its event script, and the headless run gets a click
            // through its input script, both on the same button in frame 3.
            all.insert(all.end(), {"--events", dir.write("events.txt", "f3 tap /Canvas/Rate\n").string()});
            run = test::runPaddockWindow(all);
        } else {
            run = test::runPaddock({args[0], args[1], args[2], args[3], args[4], args[5], "--input",
                                    dir.write("input.txt", "f3 click /Canvas/Rate\n").string()});
        }
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        // The address is noted in the dump in both modes; only the opener's file tells them apart.
        EXPECT_EQ(run.dump["urls"], test::Json::array({link})) << (windowed ? "window" : "headless");
        if (windowed) {
            // The opener runs on its own; give it a bounded while to write.
            for (int i = 0; i < 200 && !std::filesystem::exists(opened); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            // The wait ends after 200 rounds of 50 ms, about 10 seconds; if the file never came,
            // the text read is empty and this check fails.
            EXPECT_EQ(readText(opened), link + "\n");
        } else {
            EXPECT_FALSE(std::filesystem::exists(opened)) << "a headless run never opens anything";
        }
    }
}

} // namespace
} // namespace paddock
