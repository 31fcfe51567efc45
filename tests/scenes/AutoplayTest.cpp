// Unattended play from the main menu, as the play command runs it without a display: the autopilot
// goes through the menu, the stable and the loading screen into a level and wins it.
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace paddock::test {
namespace {

TEST(AutoplayTest, PlaysFromTheMenuIntoALevelAndUnlocksTheNext) {
    const RunResult r = runPaddock({"--autoplay", "--seconds", "40"});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const Json& loads = r.dump["loads"];
    ASSERT_GE(loads.size(), 4u);
    EXPECT_EQ(loads[0], "Menu");
    EXPECT_EQ(loads[1], "inapp");
    EXPECT_EQ(loads[2], "Loading");
    EXPECT_EQ(loads[3], "main_scene");
    EXPECT_GE(r.dump["store"].value("openlevel", 0), 2);
}

} // namespace
} // namespace paddock::test
