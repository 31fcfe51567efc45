// The words of the level's objective as the objective list shows it, and whether a drawn object or a
// button is of a kind those words name: "Kick the lion twice, then leave by the gate" names the lion and
// the gate, in that order, and the button "Kick". Plurals name the single kind ("spots" names "Spot4").
#pragma once

#include "app/autopilot/Sight.h"

#include <string>
#include <vector>

namespace paddock {

class ObjectiveWords {
public:
    explicit ObjectiveWords(const Sight& sight);

    bool empty() const { return words_.empty(); }
    // The place in the objective of the first word naming `o` (by its name, its parent's or its tag), or -1.
    int placeOf(const SeenObject& o) const;
    // Whether a word of the button's label is a word of the objective.
    bool names(const std::string& label) const;

private:
    int placeOfName(const std::string& name) const;
    std::vector<std::string> words_;
};

// The words of a name in lower case, split at signs, at a capital after a small letter and between
// letters and digits: "FinishLine" is "finish line", "Spot4" is "spot 4".
std::vector<std::string> nameWords(const std::string& name);

} // namespace paddock
