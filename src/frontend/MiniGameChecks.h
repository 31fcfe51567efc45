// The mini-games' scene checks for `paddock check-scenes`: the quiz's pictures and answer buttons, the
// dance's four buttons, labels and dancer, the exercise's buttons and exercisers, and the countdown bar's
// bar, label and tap button. One line per problem, each naming the object's path.
#pragma once

#include <string>
#include <vector>

namespace paddock {

class World;

class MiniGameChecks {
public:
    static void run(const World& world, std::vector<std::string>& problems);
};

} // namespace paddock
