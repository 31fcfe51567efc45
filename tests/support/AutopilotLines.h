// Reading the autopilot's lines ("autopilot: level N won in S s, attempt A") from a run's output, and
// the scenes its run went through.
#pragma once

#include "support/Harness.h"

#include <set>
#include <string>
#include <vector>

namespace paddock::test {

// The outcome of the first level the lines report decided: "won", "failed", or "" for none.
std::string firstOutcome(const std::string& out);
// The levels the lines report won.
std::set<int> levelsWon(const std::string& out);
// The first `count` scenes of a dump's "loads" (fewer when fewer were loaded).
std::vector<std::string> firstLoads(const Json& dump, std::size_t count);

} // namespace paddock::test
