// The autopilot's record of play: one line a level as it is decided (level, won or failed, game seconds
// of the attempt, attempts so far) and the table of every level at the end.
#pragma once

#include <iosfwd>
#include <map>

namespace paddock {

class LevelTally {
public:
    void started(int level, double now);
    // The current attempt ended; prints its line. Returns the attempts at this level so far.
    int decided(bool won, double now, std::ostream& out);
    void table(std::ostream& out) const;
    int level() const { return level_; }
    double attemptSeconds(double now) const { return now - attemptStart_; }

private:
    struct Row {
        int attempts = 0;
        bool won = false;
        bool open = false;  // its last attempt is not decided yet
        double seconds = 0; // game seconds of the deciding attempt
    };
    std::map<int, Row> rows_;
    int level_ = 0;
    double attemptStart_ = 0;
};

} // namespace paddock
