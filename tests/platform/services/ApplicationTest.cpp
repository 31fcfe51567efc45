// Opening links: only web links are opened, and the opener started for one is reaped when it ends.
#include "platform/services/Application.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fstream>
#include <string>
#include <thread>

namespace paddock {
namespace {

TEST(ApplicationTest, TheOpenerOfALinkIsReapedWhenItEnds) {
    test::TempDir dir;
    const auto pidFile = dir.path() / "pid";
    const auto opener = dir.write("opener.sh", "#!/bin/sh\necho $$ > " + pidFile.string() + ".part && mv " +
                                                   pidFile.string() + ".part " + pidFile.string() + "\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    Application application(/*headless=*/false, opener.string());
    EXPECT_FALSE(application.openURL("file:///etc/passwd"));
    ASSERT_TRUE(application.openURL("https://example.org/paddock"));

    // Bounds, not timings: the opener ends at once, and must then be gone, not left as a zombie.
    pid_t pid = 0;
    for (int wait = 0; wait < 1000 && pid == 0; ++wait) {
        std::ifstream(pidFile) >> pid;
        if (pid == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_GT(pid, 0) << "the opener never ran";
    bool gone = false;
    for (int wait = 0; wait < 1000 && !gone; ++wait) {
        gone = ::kill(pid, 0) != 0 && errno == ESRCH;
        if (!gone) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(gone) << "the opener " << pid << " was left behind";
    EXPECT_EQ(application.openedUrls(), std::vector<std::string>{"https://example.org/paddock"});
}

} // namespace
} // namespace paddock
