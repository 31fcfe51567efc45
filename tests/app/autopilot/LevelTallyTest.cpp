// The autopilot's record of play: a line a decided attempt, and a closing table in which a level still
// being played when the session ends is open, not failed.
#include "app/autopilot/LevelTally.h"

#include <gtest/gtest.h>

#include <sstream>

namespace paddock {
namespace {

TEST(LevelTally, LinesForDecidedAttemptsAndAnOpenLevelInTheTable) {
    LevelTally tally;
    std::ostringstream lines;
    tally.started(1, 0);
    EXPECT_EQ(tally.decided(false, 12.5, lines), 1);
    tally.started(1, 20);
    EXPECT_EQ(tally.decided(true, 37, lines), 2);
    tally.started(2, 40);
    EXPECT_EQ(lines.str(), "autopilot: level 1 failed in 12.5 s, attempt 1\n"
                           "autopilot: level 1 won in 17.0 s, attempt 2\n");
    std::ostringstream table;
    tally.table(table);
    EXPECT_EQ(table.str(), "autopilot: level  result  seconds  attempts\n"
                           "autopilot:     1  won        17.0         2\n"
                           "autopilot:     2  open          -         1\n");
}

} // namespace
} // namespace paddock
