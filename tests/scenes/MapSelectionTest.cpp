// The map-selection screen as a player meets it: shown in portrait, and each of its buttons leads back to
// the level selection in landscape, so the screen is no dead end.
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace paddock::test {
namespace {

TEST(MapSelectionScene, ShowsInPortraitAndEveryButtonLeadsBackToTheLevels) {
    const RunResult shown = runPaddock({"--scene", "select_map", "--frames", "2"});
    ASSERT_EQ(shown.exitCode, 0) << shown.errors;
    EXPECT_EQ(shown.dump["orientation"], "Portrait");
    for (const char* button : {"/Canvas/Farm", "/Canvas/Riverside", "/Canvas/Back"}) {
        SCOPED_TRACE(button);
        TempDir dir;
        const auto input = dir.write("input.txt", std::string("0.2 click ") + button + "\n");
        const RunResult r =
            runPaddock({"--scene", "select_map", "--seconds", "1", "--input", input.string()});
        ASSERT_EQ(r.exitCode, 0) << r.errors;
        EXPECT_EQ(r.dump["scene"], "levelselecion");
        EXPECT_EQ(r.dump["orientation"], "LandscapeLeft");
    }
}

} // namespace
} // namespace paddock::test
