// Reading the autopilot's lines ("autopilot: level N won in S s, attempt A") from a run's output.
#pragma once

#include <set>
#include <string>

namespace paddock::test {

// The outcome of the first level the lines report decided: "won", "failed", or "" for none.
std::string firstOutcome(const std::string& out);
// The levels the lines report won.
std::set<int> levelsWon(const std::string& out);

} // namespace paddock::test
