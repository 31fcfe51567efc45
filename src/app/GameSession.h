// One run of the game: builds the engine from the command-line options, loads the first scene, and runs
// frames with the input script and the autopilot until the run is asked to stop.
#pragma once

#include "app/CommandLine.h"

#include <iosfwd>

namespace paddock {

enum ExitStatus : int {
    kExitOk = 0,
    kExitOther = 1,
    kExitUsage = 2,
    kExitSceneData = 3,
    kExitInputScript = 4,
    kExitSave = 5,
};

// Runs the game; errors are one line on `errors`.
int runGame(const RunOptions& options, std::ostream& errors);
// Checks every scene of the folder; prints one line per problem.
int checkScenes(const RunOptions& options, std::ostream& out, std::ostream& errors);

} // namespace paddock
