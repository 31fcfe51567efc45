// The `paddock` executable.
#include "app/CommandLine.h"
#include "app/GameSession.h"

#include <iostream>

// Turns the parsed command line into a scene check or a game run and returns its exit code.
// Without options it prints the parser's message, to standard output only when the exit code is
// zero.
int main(int argc, char** argv) {
    const paddock::CommandLineResult parsed = paddock::parseCommandLine(argc, argv);
    if (!parsed.options) {
        (parsed.exitCode == 0 ? std::cout : std::cerr) << parsed.message << '\n';
        return parsed.exitCode;
    }
    try {
        if (parsed.options->checkScenes) return paddock::checkScenes(*parsed.options, std::cout, std::cerr);
        return paddock::runGame(*parsed.options, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "paddock: " << e.what() << '\n';
        return paddock::kExitOther;
    }
}
