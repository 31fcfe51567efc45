// Level lines and the closing table.
#include "app/autopilot/LevelTally.h"

#include <iomanip>
#include <ostream>

namespace paddock {

// Must run before decided, which reads the level and start time set here. A level's row is made on
// its first attempt and reused on later ones, so attempts adds up over retries.
void LevelTally::started(int level, double now) {
    level_ = level;
    attemptStart_ = now;
    Row& row = rows_[level];
    ++row.attempts;
    row.open = true;
}

int LevelTally::decided(bool won, double now, std::ostream& out) {
    Row& row = rows_[level_];
    row.open = false;
    row.won = won;
    // An attempt started at 12.0 and decided at 47.26 stores 35.26 and prints as 35.3 s; the next
    // decided attempt at the level overwrites it.
    row.seconds = now - attemptStart_;
    out << "autopilot: level " << level_ << (won ? " won" : " failed") << " in " << std::fixed
        << std::setprecision(1) << row.seconds << " s, attempt " << row.attempts << '\n';
    return row.attempts;
}

void LevelTally::table(std::ostream& out) const {
    out << "autopilot: level  result  seconds  attempts\n";
    for (const auto& [level, row] : rows_) {
        // A level still being played when the session ended shows as open, without seconds.
        out << "autopilot: " << std::setw(5) << level << "  "
            << (row.open  ? "open  "
                : row.won ? "won   "
                          : "failed")
            << "  " << std::setw(7);
        // A width set on a stream holds for one item only, so the 7 set just above falls on the
        // dash or on the seconds.
        if (row.open)
            out << "-";
        else
            out << std::fixed << std::setprecision(1) << row.seconds;
        out << "  " << std::setw(8) << row.attempts << '\n';
    }
}

} // namespace paddock
