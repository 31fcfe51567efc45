// One pattern for the autopilot's decided lines.
#include "support/AutopilotLines.h"

#include <regex>
#include <sstream>

namespace paddock::test {
namespace {

// Scans the text line by line and hands the visitor the level number and whether it was won. A
// visitor that returns false ends the scan: firstOutcome does so at the first match, while
// levelsWon returns true to read to the end.
template <class Visit>
void forEachDecided(const std::string& out, Visit visit) {
    static const std::regex line(R"(autopilot: level (\d+) (won|failed) in [0-9.]+ s, attempt \d+)");
    std::istringstream lines(out);
    for (std::string l; std::getline(lines, l);) {
        std::smatch m;
        // The whole line has to match, so one with anything before or after the pattern is passed
        // over.
        if (std::regex_match(l, m, line) && !visit(std::stoi(m[1]), m[2] == "won")) return;
    }
}

} // namespace

std::string firstOutcome(const std::string& out) {
    std::string outcome;
    forEachDecided(out, [&](int, bool won) {
        outcome = won ? "won" : "failed";
        return false;
    });
    return outcome;
}

std::set<int> levelsWon(const std::string& out) {
    std::set<int> won;
    forEachDecided(out, [&](int level, bool w) {
        if (w) won.insert(level);
        return true;
    });
    return won;
}

std::vector<std::string> firstLoads(const Json& dump, std::size_t count) {
    std::vector<std::string> out;
    for (const Json& scene : dump["loads"]) {
        // Tested before the push, so a count of 0 gives an empty list.
        if (out.size() == count) break;
        out.push_back(scene.get<std::string>());
    }
    return out;
}

} // namespace paddock::test
